#pragma once

class QWidget;

namespace ori9 {

class MainWindow;

// How the client-record screens and the baby-name finder are opened over the main window.
void OpenSaveRecord(MainWindow& host);
void OpenOpenMenu(MainWindow& host);
void OpenQueryByName(MainWindow& host);
void OpenHeaderEditor(MainWindow& host);
void OpenFooterEditor(MainWindow& host);
// The header editor and, once it is saved, the footer editor: every line of the
// letterhead, over `parent` (the screen that is printing).
void FillInLetterhead(MainWindow& host, QWidget* parent);
void OpenBabyNameFinder(MainWindow& host);
void OpenBirthdayLetters(MainWindow& host);
void OpenBatchPrint(MainWindow& host);
// A client's card (one window per client: a second request brings it to the front).
void OpenClientCard(MainWindow& host, long long clientId);
// Query > Today.
void OpenToday(MainWindow& host);
// At start, once the register is open: the Today window when anything is due.
void OpenTodayAtStart(MainWindow& host);

} // namespace ori9
