#pragma once

// The main window over the test services, with the main screen's fields found by name.
#include "support/qt_app.h"
#include "support/test_services.h"
#include "support/widgets.h"

#include "shell/ui/main_screen.h"
#include "shell/ui/main_window.h"
#include "ui/upper_case_line_edit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {

using Answer = Messages::Answer;

// The question about a name whose letters add up to a bad number.
inline const QString kBadNameQuestion = QStringLiteral(
    "Wish to change name - Suggestion Yes\n\n"
    "Yes: change it now (Tools > Name Correction suggests spellings with a good total); "
    "leaving it as it is keeps it. No: keep the name.");

class MainScreenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { EnsureQtApp(); }

    void SetUp() override {
        window = std::make_unique<MainWindow>(fakes.services());
        window->show();
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        fakes.messages.Clear();
    }

    MainScreen& screen() { return window->Screen(); }

    // The screen's fields and buttons, found by their object names.
    UpperCaseLineEdit* Text1() { return Child<UpperCaseLineEdit>(screen(), "Text1"); }
    QLineEdit* Text2() { return Child<QLineEdit>(screen(), "Text2"); }
    QLineEdit* Text3() { return Child<QLineEdit>(screen(), "Text3"); }
    QLineEdit* Text4() { return Child<QLineEdit>(screen(), "Text4"); }
    QLineEdit* Text5() { return Child<QLineEdit>(screen(), "Text5"); }
    QLineEdit* Text6() { return Child<QLineEdit>(screen(), "Text6"); }
    QLineEdit* Text7() { return Child<QLineEdit>(screen(), "Text7"); }
    QLineEdit* Text8() { return Child<QLineEdit>(screen(), "Text8"); }
    QComboBox* Combo1() { return Child<QComboBox>(screen(), "Combo1"); }
    QComboBox* Combo2() { return Child<QComboBox>(screen(), "Combo2"); }
    QComboBox* Combo3() { return Child<QComboBox>(screen(), "Combo3"); }
    QComboBox* Combo4() { return Child<QComboBox>(screen(), "Combo4"); }
    QListWidget* List1() { return Child<QListWidget>(screen(), "List1"); }
    QCheckBox* Check1() { return Child<QCheckBox>(screen(), "Check1"); }
    QCheckBox* Check2() { return Child<QCheckBox>(screen(), "Check2"); }
    QCheckBox* Check3() { return Child<QCheckBox>(screen(), "Check3"); }
    QPushButton* previewButton() { return Child<QPushButton>(screen(), "previewButton"); }
    QPushButton* newButton() { return Child<QPushButton>(screen(), "newButton"); }
    QPushButton* exitButton() { return Child<QPushButton>(screen(), "exitButton"); }
    QPushButton* saveButton() { return Child<QPushButton>(screen(), "saveButton"); }
    QPushButton* dailyGeneralButton() { return Child<QPushButton>(screen(), "dailyGeneralButton"); }
    QPushButton* printButton() { return Child<QPushButton>(screen(), "printButton"); }

    QStringList listItems() {
        QStringList items;
        for (int row = 0; row < List1()->count(); ++row)
            items << List1()->item(row)->text();
        return items;
    }

    // Types into a field and leaves it with the Tab key, as a user does (the name field
    // goes on to the date, the date to the language box).
    void TypeAndLeave(QLineEdit* field, const QString& text) {
        field->setFocus(Qt::MouseFocusReason);
        field->clear();
        QTest::keyClicks(field, text);
        QTest::keyClick(field, Qt::Key_Tab);
    }

    TestServices fakes;
    std::unique_ptr<MainWindow> window;
};

} // namespace ori9
