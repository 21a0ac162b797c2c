/*
 * Wires the three printout buttons so that each press calls `routine()` afresh and hands the
 * result to the printouts service. The connections use the screen as context, so they end with it.
 */
#include "ui/printout_buttons.h"

#include "core/io_error.h"

#include <QPushButton>

namespace ori9 {

void ConnectPrintoutButtons(QWidget* screen, const Services& services, QPushButton* print,
                            QPushButton* preview, QPushButton* pdf,
                            std::function<Printouts::Routine()> routine,
                            std::function<QString()> fileName) {
    // Without a `fileName`, an empty name goes to the service.
    const auto name = [fileName] { return fileName ? fileName() : QString(); };
    QObject::connect(print, &QPushButton::clicked, screen, [screen, services, routine, name] {
        services.printouts.Print(screen, routine(), name());
    });
    QObject::connect(preview, &QPushButton::clicked, screen, [screen, services, routine] {
        services.printouts.Preview(screen, routine());
    });
    QObject::connect(pdf, &QPushButton::clicked, screen, [screen, services, routine, name] {
        try {
            services.printouts.ExportPdf(screen, routine(), name());
        } catch (const IoError& error) {
            services.messages.Inform(QString::fromStdString(error.what()));
        }
    });
}

} // namespace ori9
