#pragma once

#include "services/clock.h"
#include "services/display_mode.h"
#include "services/farewell.h"
#include "services/help_viewer.h"
#include "services/kept_choices.h"
#include "services/messages.h"
#include "services/passphrases.h"
#include "services/printouts.h"
#include "services/register_worker.h"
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
    RegisterWorker& clients;  // the client register, used on a thread of its own
    KeptChoices& choices;     // the screens' choices kept between runs
};

} // namespace ori9
