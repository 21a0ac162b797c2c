/*
 * Tests the client card window against the fake services of TestServices. Each test adds clients
 * to the fake register with Add and opens a card on a client's id with Open. It then types into
 * and clicks named child widgets, and checks both the card's labels and grids and what the
 * register stored. Messages shown to the user collect in fakes.messages and printouts in
 * fakes.printouts, so a refused input shows up as exactly one message with the store unchanged.
 * The card's requests to open another card or the main screen are recorded in openedCards and
 * onMainScreen instead of acted on.
 */
#include "records/ui/client_card_window.h"
#include "screens/record_screens_support.h"
#include "support/test_services.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTableWidget>

#include <gtest/gtest.h>

#include <memory>

namespace ori9 {
namespace {

class ClientCardTest : public ::testing::Test {
  protected:
    // Ensures one QApplication exists before any test of the suite builds a widget.
    static void SetUpTestSuite() { EnsureQtApp(); }

    ClientRegister& Register() { return *fakes.stores.clients; }

    // The default birth date is 5 August 1975, which the card shows as "05/08/1975". The returned
    // StoredClient carries the register's id, which Open takes; this id is separate from the Ref.
    // No. passed here.
    StoredClient Add(long long refNo, const char* name, Date dob = {5, 8, 1975}) {
        return Register().Append(Client(refNo, name, dob));
    }

    // The actions record each request rather than opening windows, so tests can assert what the
    // card asked for. processEvents lets the show and layout events run before a test reads
    // geometry or types. The caller owns the card, which closes when the test's scope ends. Its
    // callbacks capture this, so the card must not outlive the fixture.
    std::unique_ptr<ClientCardWindow> Open(long long clientId,
                                           Language language = Language::English) {
        CardActions actions;
        actions.openCard = [this](long long id) { openedCards.push_back(id); };
        actions.openOnMainScreen = [this](const ClientRecord& client) {
            onMainScreen.push_back(client.refNo);
        };
        auto card =
            std::make_unique<ClientCardWindow>(fakes.services(), clientId, language, actions);
        card->show();
        QApplication::processEvents();
        return card;
    }

    static QString Label(QWidget& card, const char* name) {
        return Child<QLabel>(card, name)->text();
    }
    // A cell with no item reads as an empty string rather than dereferencing null.
    static QString At(QWidget& card, const char* grid, int row, int column) {
        const QTableWidgetItem* item = Child<QTableWidget>(card, grid)->item(row, column);
        return item ? item->text() : QString();
    }
    static int Rows(QWidget& card, const char* grid) {
        return Child<QTableWidget>(card, grid)->rowCount();
    }
    // Clicks the centre of the row's first cell in the viewport, so the selection changes through
    // the grid's own mouse handling. The row must have an item in column 0.
    static void ClickRow(QWidget& card, const char* name, int row) {
        auto* grid = Child<QTableWidget>(card, name);
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualItemRect(grid->item(row, 0)).center());
    }
    // Writes a PNG only when ORI9_SCREENSHOT_DIR is set, so ordinary runs leave no files.
    void SaveScreenshot(QWidget& card, const QString& name) {
        const QString folder = qEnvironmentVariable("ORI9_SCREENSHOT_DIR");
        if (!folder.isEmpty()) {
            card.grab().save(QDir(folder).filePath(name));
        }
    }

    TestServices fakes;
    std::vector<long long> openedCards;
    std::vector<long long> onMainScreen;
};

// With birth number 5, the relationship chart lists 4 as unfavourable and 7 as neutral, which
// matches both verdict labels here. The Hindi card also labels its tabs in Hindi. Tabs 1 and 2 are
// the consultation and family tabs that later tests open with ShowTab.
TEST_F(ClientCardTest, ShowsTheNumbersOfTheMainScreenAtTheTop) {
    const StoredClient ram = Add(12, "RAM KUMAR", {5, 8, 1975});
    auto card = Open(ram.id);
    EXPECT_TRUE(Label(*card, "headingLabel").contains("RAM KUMAR"));
    EXPECT_TRUE(Label(*card, "headingLabel").contains("05/08/1975"));
    EXPECT_EQ(Label(*card, "nameNumberLabel"), "Name number: 4");
    EXPECT_EQ(Label(*card, "birthNumberLabel"), "Birth number: 5");
    EXPECT_EQ(Label(*card, "verdictLabel"), "Verdict: Un-Favourable");

    const StoredClient sita = Add(13, "SITA DEVI", {14, 12, 1980});
    auto hindi = Open(sita.id, Language::Hindi);
    EXPECT_EQ(Label(*hindi, "nameNumberLabel"), QString::fromUtf8("नाम अंक: 7"));
    EXPECT_EQ(Label(*hindi, "birthNumberLabel"), QString::fromUtf8("मूलांक: 5"));
    EXPECT_EQ(Label(*hindi, "verdictLabel"), QString::fromUtf8("परिणाम: सम"));
    auto* tabs = Child<QTabWidget>(*hindi, "cardTabs");
    EXPECT_EQ(tabs->tabText(1), QString::fromUtf8("परामर्श"));
    EXPECT_EQ(tabs->tabText(2), QString::fromUtf8("परिवार"));
}

// Client 6 is added first, so the save must update the record with ram's id rather than append a
// new one. The lower-case name is stored upper-case, and the Ref. No. and prdDate keep their old
// values. The city goes into add3, and Devanagari text, digits included, is stored unchanged.
TEST_F(ClientCardTest, EditingKeepsTheNumberAndStoresEveryField) {
    Add(6, "ASHA RANI");
    const StoredClient ram = Add(7, "RAM KUMAR");
    auto card = Open(ram.id);
    card->ShowTab(0);
    TypeInto(*card, "nameEdit", "ram kumar sharma");
    TypeInto(*card, "devanagariEdit", QString::fromUtf8("राम कुमार शर्मा"));
    TypeInto(*card, "birthDateEdit", "06/08/1975");
    TypeInto(*card, "address1Edit", QString::fromUtf8("१२ गांधी मार्ग"));
    TypeInto(*card, "cityEdit", "Jaipur");
    TypeInto(*card, "phoneEdit", "+91 98100 12345");
    TypeInto(*card, "emailEdit", "ram@example.in");
    auto* language = Child<QComboBox>(*card, "languageCombo");
    language->setFocus();
    // Down moves the combo one entry from the client's current language; the stored record shows
    // this lands on Hindi.
    QTest::keyClick(language, Qt::Key_Down);
    auto* notes = Child<QPlainTextEdit>(*card, "notesEdit");
    notes->setFocus();
    QTest::keyClicks(notes, "Wants a new shop name");
    Click(*card, "saveChangesButton");

    // The message texts are joined into the failure output, so any refusal is readable.
    EXPECT_TRUE(fakes.messages.texts().isEmpty()) << qPrintable(fakes.messages.texts().join('\n'));
    const auto stored = Register().FindById(ram.id);
    ASSERT_TRUE(stored.has_value());
    const ClientRecord& record = stored->record;
    EXPECT_EQ(record.refNo, 7);
    EXPECT_EQ(record.name, "RAM KUMAR SHARMA");
    EXPECT_EQ(record.nameDevanagari, "राम कुमार शर्मा");
    EXPECT_EQ(record.dob, (Date{6, 8, 1975}));
    EXPECT_EQ(record.add1, "१२ गांधी मार्ग");
    EXPECT_EQ(record.add3, "Jaipur");
    EXPECT_EQ(record.phone, "+91 98100 12345");
    EXPECT_EQ(record.email, "ram@example.in");
    EXPECT_EQ(record.language, Language::Hindi);
    EXPECT_EQ(record.notes, "Wants a new shop name");
    EXPECT_EQ(record.prdDate, ram.record.prdDate);
    EXPECT_EQ(StoredRefs(Register()), (std::vector<long long>{6, 7})); // no second record
    EXPECT_TRUE(Label(*card, "headingLabel").contains("RAM KUMAR SHARMA"));
}

// There is no 31 February, so the save must show one message and leave the stored record equal to
// the one added.
TEST_F(ClientCardTest, AnEditTheSaveChecksRefuseStoresNothing) {
    const StoredClient ram = Add(7, "RAM KUMAR");
    auto card = Open(ram.id);
    card->ShowTab(0);
    TypeInto(*card, "birthDateEdit", "31/02/1975");
    Click(*card, "saveChangesButton");
    EXPECT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(Register().FindById(ram.id)->record, ram.record);
}

// Amounts are stored in hundredths: "1500" shows as 1500.00 and is stored as 150000. Owed is fee
// minus paid, so 1500.00 - 500.50 = 999.50. Paying 999.50 on the selected row raises paid to
// 1500.00 and owed to 0.00. Two payments are then stored: the one typed with the consultation and
// the later one.
TEST_F(ClientCardTest, AConsultationWithAPartPaymentOwesTheRestUntilPaid) {
    const StoredClient ram = Add(7, "RAM KUMAR");
    auto card = Open(ram.id);
    card->ShowTab(1);
    TypeInto(*card, "consultDateEdit", "10/12/2026");
    TypeInto(*card, "feeEdit", "1500");
    TypeInto(*card, "paidEdit", "500.50");
    TypeInto(*card, "followUpEdit", "10/01/2027");
    TypeInto(*card, "noteEdit", QString::fromUtf8("व्यापार का नाम पूछा"));
    Click(*card, "addConsultationButton");
    ASSERT_EQ(Rows(*card, "consultationGrid"), 1);
    EXPECT_EQ(At(*card, "consultationGrid", 0, 0), "10/12/2026");
    EXPECT_EQ(At(*card, "consultationGrid", 0, 1), "1500.00");
    EXPECT_EQ(At(*card, "consultationGrid", 0, 2), "500.50");
    EXPECT_EQ(At(*card, "consultationGrid", 0, 3), "999.50");
    EXPECT_EQ(At(*card, "consultationGrid", 0, 4), "10/01/2027");
    EXPECT_EQ(At(*card, "consultationGrid", 0, 5), QString::fromUtf8("व्यापार का नाम पूछा"));

    // The payment goes to the selected consultation, so its row is selected first.
    ClickRow(*card, "consultationGrid", 0);
    TypeInto(*card, "paymentEdit", "999.50");
    Click(*card, "addPaymentButton");
    EXPECT_EQ(At(*card, "consultationGrid", 0, 2), "1500.00");
    EXPECT_EQ(At(*card, "consultationGrid", 0, 3), "0.00");
    const auto stored = Register().Consultations().ConsultationsOf(ram.id);
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].fee, 150000);
    EXPECT_EQ(stored[0].paid, 150000);
    EXPECT_EQ(Register().Consultations().PaymentsOf(stored[0].id).size(), 2u);
    EXPECT_TRUE(fakes.messages.texts().isEmpty());
}

// Each case must be refused with exactly one message. The cases are day 32, a negative fee, a fee
// that is not a number, paid 150 above a fee of 100, a negative paid amount, a follow-up on 09/12
// before the visit on 10/12, and a fee with three decimals. Messages are cleared each round so the
// counts do not add up.
TEST_F(ClientCardTest, RefusedAmountsAndDatesStoreNothing) {
    const StoredClient ram = Add(7, "RAM KUMAR");
    auto card = Open(ram.id);
    card->ShowTab(1);
    struct Case {
        const char* date;
        const char* fee;
        const char* paid;
        const char* followUp;
    };
    const Case cases[] = {
        {"32/12/2026", "100", "", ""},   {"10/12/2026", "-100", "", ""},
        {"10/12/2026", "abc", "", ""},   {"10/12/2026", "100", "150", ""},
        {"10/12/2026", "100", "-1", ""}, {"10/12/2026", "100", "", "09/12/2026"},
        {"10/12/2026", "1.005", "", ""},
    };
    for (const Case& typed : cases) {
        fakes.messages.Clear();
        TypeInto(*card, "consultDateEdit", typed.date);
        TypeInto(*card, "feeEdit", typed.fee);
        TypeInto(*card, "paidEdit", typed.paid);
        TypeInto(*card, "followUpEdit", typed.followUp);
        Click(*card, "addConsultationButton");
        EXPECT_EQ(fakes.messages.shown().size(), 1u) << typed.date << " " << typed.fee;
    }
    EXPECT_TRUE(Register().Consultations().ConsultationsOf(ram.id).empty());

    // A payment beyond what is owed is refused too.
    TypeInto(*card, "consultDateEdit", "10/12/2026");
    TypeInto(*card, "feeEdit", "100");
    TypeInto(*card, "paidEdit", "");
    TypeInto(*card, "followUpEdit", "");
    // A valid consultation of 100 with nothing paid gives a row to select. Paying 100.01 is one
    // hundredth more than owed, so one message is shown and the owed cell stays 100.00.
    Click(*card, "addConsultationButton");
    ClickRow(*card, "consultationGrid", 0);
    fakes.messages.Clear();
    TypeInto(*card, "paymentEdit", "100.01");
    Click(*card, "addPaymentButton");
    EXPECT_EQ(fakes.messages.shown().size(), 1u);
    EXPECT_EQ(At(*card, "consultationGrid", 0, 3), "100.00");
}

// The visit is stored directly with fee 100000 and paid 40000, that is 1000.00 and 400.00, and the
// receipt amount must equal what is paid. Printing and then saving a PDF, with no payment in
// between, must reuse the one stored receipt, while both printouts still reach the printing
// service. Tab 3 then lists two documents, the first of them a fee receipt.
TEST_F(ClientCardTest, AReceiptIsPrintedWithANewNumberAndListedAsHandedOver) {
    const StoredClient ram = Add(7, "RAM KUMAR");
    const Consultation visit = Register().Consultations().AddConsultation(
        {0, ram.id, Date{10, 12, 2026}, "", "", std::nullopt, 100000, 40000, std::nullopt});
    auto card = Open(ram.id);
    card->ShowTab(1);
    ClickRow(*card, "consultationGrid", 0);
    Click(*card, "receiptButton");
    Click(*card, "receiptPdfButton"); // nothing paid since: the same receipt again
    // The fake printing service records one kind per printout, in call order.
    EXPECT_EQ(fakes.printouts.kinds, (QStringList{"print", "pdf"}));
    const auto receipts = Register().Consultations().ReceiptsOf(visit.id);
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_EQ(receipts[0].amount, 40000);
    EXPECT_TRUE(fakes.printouts.fileNames.at(0).startsWith("RAM KUMAR - Fee receipt"));
    card->ShowTab(3);
    ASSERT_EQ(Rows(*card, "documentGrid"), 2);
    EXPECT_TRUE(At(*card, "documentGrid", 0, 0).startsWith("Fee receipt"));
    EXPECT_EQ(At(*card, "documentGrid", 0, 1), "12/12/2026");
}

// Down on the relation combo picks "child" for the son. The son's card reads the same link back
// from his side, showing Ref. No. 1 with the relation as seen from him. Enter and a double-click
// each ask to open the son's card by register id, so two ids are recorded. Unlinking from the
// father's card also empties the son's relatives in the store.
TEST_F(ClientCardTest, ALinkReadsFromBothCardsAndOpensTheRelativesCard) {
    const StoredClient father = Add(1, "RAM KUMAR");
    const StoredClient son = Add(2, "MOHAN KUMAR", {3, 3, 2005});
    auto card = Open(father.id);
    card->ShowTab(2);
    TypeInto(*card, "relativeRefEdit", "2");
    auto* relation = Child<QComboBox>(*card, "relationCombo");
    relation->setFocus();
    QTest::keyClick(relation, Qt::Key_Down); // "child"
    Click(*card, "linkButton");
    ASSERT_EQ(Rows(*card, "familyGrid"), 1);
    EXPECT_EQ(At(*card, "familyGrid", 0, 0), "2");
    EXPECT_EQ(At(*card, "familyGrid", 0, 1), "MOHAN KUMAR");
    EXPECT_EQ(At(*card, "familyGrid", 0, 2), "child");

    auto sonsCard = Open(son.id, Language::Hindi);
    ASSERT_EQ(Rows(*sonsCard, "familyGrid"), 1);
    EXPECT_EQ(At(*sonsCard, "familyGrid", 0, 0), "1");
    EXPECT_EQ(At(*sonsCard, "familyGrid", 0, 2), QString::fromUtf8("माता/पिता"));

    // Enter and a double-click on the row open the relative's card.
    ClickRow(*card, "familyGrid", 0);
    QTest::keyClick(Child<QTableWidget>(*card, "familyGrid"), Qt::Key_Return);
    auto* grid = Child<QTableWidget>(*card, "familyGrid");
    QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {},
                       grid->visualItemRect(grid->item(0, 0)).center());
    EXPECT_EQ(openedCards, (std::vector<long long>{son.id, son.id}));

    // Unlinked from one card, gone from both.
    Click(*card, "unlinkButton");
    EXPECT_EQ(Rows(*card, "familyGrid"), 0);
    EXPECT_TRUE(Register().Family().RelativesOf(son.id).empty());
}

// Ref. No. 99 matches no client and gets that exact message. Ref. No. 1 is the client's own, and
// linking to it is refused too. Messages are not cleared, so the count reaches 2, and no link is
// stored.
TEST_F(ClientCardTest, LinkingAnUnknownNumberIsToldAndStoresNothing) {
    const StoredClient ram = Add(1, "RAM KUMAR");
    auto card = Open(ram.id);
    card->ShowTab(2);
    TypeInto(*card, "relativeRefEdit", "99");
    Click(*card, "linkButton");
    EXPECT_EQ(fakes.messages.texts(), QStringList{"No client holds this Ref. No."});
    TypeInto(*card, "relativeRefEdit", "1"); // the client itself
    Click(*card, "linkButton");
    EXPECT_EQ(fakes.messages.shown().size(), 2u);
    EXPECT_TRUE(Register().Family().RelativesOf(ram.id).empty());
}

// The recorded value is the Ref. No. 7, which the Open callback takes from the record, not the
// register id.
TEST_F(ClientCardTest, MainScreenButtonHandsTheClientOver) {
    const StoredClient ram = Add(7, "RAM KUMAR");
    auto card = Open(ram.id);
    Click(*card, "mainScreenButton");
    EXPECT_EQ(onMainScreen, std::vector<long long>{7});
}

// A spouse and a consultation with long text give the grids content to lay out. For each language
// and each of the four tabs, the card's frame, window decoration included, must fit within 800 by
// 600. Every visible button must also lie wholly inside the card.
TEST_F(ClientCardTest, FitsTheScreenOf800By600InBothLanguages) {
    const StoredClient ram = Add(7, "RAM KUMAR");
    Register().Family().Link({Add(8, "SITA DEVI", {14, 12, 1980}).id, ram.id, Relation::Spouse});
    Register().Consultations().AddConsultation(
        {0, ram.id, Date{10, 12, 2026}, "Asked about a new shop name; advised RAAM KUMAR",
         "RAAM KUMAR", Date{10, 12, 2026}, 150000, 50000, Date{10, 1, 2027}});
    for (const Language language : {Language::English, Language::Hindi}) {
        auto card = Open(ram.id, language);
        for (int tab = 0; tab < 4; ++tab) {
            card->ShowTab(tab);
            QApplication::processEvents();
            EXPECT_LE(card->frameGeometry().width(), 800);
            EXPECT_LE(card->frameGeometry().height(), 600);
            for (QAbstractButton* button : card->findChildren<QAbstractButton*>()) {
                if (button->isVisible()) {
                    // mapTo gives the button's top-left corner in the card's coordinates. Together
                    // with the button's size this gives the rectangle checked, so a button cut off
                    // by the card's edge fails.
                    const QRect inCard(button->mapTo(card.get(), QPoint(0, 0)), button->size());
                    EXPECT_TRUE(card->rect().contains(inCard)) << qPrintable(button->text());
                }
            }
        }
        // Saves the consultation tab and then the details tab for each language; files are written
        // only when the folder variable is set.
        const QString suffix = language == Language::English ? "english" : "hindi";
        card->ShowTab(1);
        SaveScreenshot(*card, "client-card-" + suffix + ".png");
        card->ShowTab(0);
        SaveScreenshot(*card, "client-card-details-" + suffix + ".png");
    }
}

} // namespace
} // namespace ori9
