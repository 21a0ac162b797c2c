#pragma once

#include <QString>

namespace ori9 {

// The file a printout is proposed as, named for the client and the sheet:
// "SURESH GUPTA - Daily predictions.pdf". Characters a file name cannot hold become
// spaces; without a client the sheet alone names it.
QString PrintoutFileName(const QString& client, const QString& sheet);

} // namespace ori9
