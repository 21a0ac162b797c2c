#include "ui/printout_buttons.h"

#include <QPushButton>

namespace ori9 {

void ConnectPrintoutButtons(QWidget* screen, const Services& services, QPushButton* print,
                            QPushButton* preview, QPushButton* pdf,
                            std::function<Printouts::Routine()> routine) {
    QObject::connect(print, &QPushButton::clicked, screen,
                     [screen, services, routine] { services.printouts.Print(screen, routine()); });
    QObject::connect(preview, &QPushButton::clicked, screen, [screen, services, routine] {
        services.printouts.Preview(screen, routine());
    });
    QObject::connect(pdf, &QPushButton::clicked, screen, [screen, services, routine] {
        if (const QString error = services.printouts.ExportPdf(screen, routine());
            !error.isEmpty()) {
            services.messages.Inform(error);
        }
    });
}

} // namespace ori9
