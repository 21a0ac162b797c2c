/*
 * Makes created files owner-only, turns off core dumps and marks the process undumpable.
 */
#include "store/private_process.h"

#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace ori9 {

void KeepProcessPrivate() {
    umask(S_IRWXG | S_IRWXO);
    const rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    prctl(PR_SET_DUMPABLE, 0, 0, 0, 0);
}

} // namespace ori9
