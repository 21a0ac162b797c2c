#pragma once

#include "services/clock.h"
#include "services/display_mode.h"
#include "services/farewell.h"
#include "services/help_viewer.h"
#include "services/messages.h"
#include "services/passphrases.h"
#include "services/printouts.h"
#include "store/stores.h"
#include "texts/data_folder.h"

namespace ori9 {

// The shared services a screen is given when it is built.
struct Services {
    Messages& messages;
    const Clock& clock;
    DisplayMode& displayMode;
    HelpViewer& help;
    Farewell& farewell;
    const DataFolder& data;
    Printouts& printouts;
    StoresOnDemand& stores;   // the client and baby-name stores, opened once at start-up
    Passphrases& passphrases; // asks for the client register's passphrase
};

} // namespace ori9
