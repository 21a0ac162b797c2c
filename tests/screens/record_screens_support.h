#pragma once

#include "records/client_record.h"
#include "store/client_store.h"
#include "support/qt_app.h"
#include "support/widgets.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <vector>

namespace ori9 {

// Helpers the client-record screen tests share: typing as a user does and reading the grid.

// Empties a box with Ctrl+A and Backspace, then types the text. A character beyond ASCII
// is typed as a Hindi (or any other) keyboard sends it: a key event carrying the text.
inline void TypeInto(QWidget& screen, const char* box, const QString& text) {
    auto* field = Child<QLineEdit>(screen, box);
    field->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_Backspace);
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
        } else {
            QTest::sendKeyEvent(QTest::Click, field, Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
    }
}

inline void Click(QWidget& screen, const char* button) {
    QTest::mouseClick(Child<QPushButton>(screen, button), Qt::LeftButton);
}

// The registration numbers the grid lists, top to bottom (every page read).
inline std::vector<long long> ListedRefs(QWidget& screen) {
    auto* grid = Child<QTableView>(screen, "clientGrid");
    QAbstractItemModel* model = grid->model();
    while (model->canFetchMore({})) {
        model->fetchMore({});
    }
    std::vector<long long> refs;
    for (int row = 0; row < model->rowCount(); ++row) {
        refs.push_back(model->data(model->index(row, 0)).toLongLong());
    }
    return refs;
}

inline std::vector<long long> StoredRefs(ClientRegister& store) {
    std::vector<long long> refs;
    for (const StoredClient& client : store.Find(ClientFilter::All())) {
        refs.push_back(client.record.refNo);
    }
    return refs;
}

inline ClientRecord Client(long long refNo, const char* name, Date dob = {5, 8, 1975}) {
    return {refNo, name, dob, Date{1, 1, 2020}, "12 MG ROAD", "", "JAIPUR"};
}

} // namespace ori9
