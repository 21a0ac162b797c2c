// The program keeps its settings under its own maker's name, and takes over those an
// earlier copy kept under Qt's "Unknown Organization" once.
#include "support/qt_app.h"
#include "support/temp_folder.h"

#include "services/program_settings.h"

#include <QCoreApplication>
#include <QSettings>

#include <gtest/gtest.h>

#include <filesystem>

namespace ori9 {
namespace {

// The settings of this test live in a temporary folder, and the names the test program
// had come back afterwards.
class ProgramSettings : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureQtApp();
        m_maker = QCoreApplication::organizationName();
        m_name = QCoreApplication::applicationName();
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(m_home.path().string()));
    }
    void TearDown() override {
        QCoreApplication::setOrganizationName(m_maker);
        QCoreApplication::setApplicationName(m_name);
    }
    std::filesystem::path FileOf(const char* maker) const {
        return m_home.path() / maker / "ORI-9 Numerology.conf";
    }
    static void WriteEarlierSetting(const QString& location) {
        QSettings earlier(QSettings::NativeFormat, QSettings::UserScope,
                          QStringLiteral("Unknown Organization"),
                          QStringLiteral("ORI-9 Numerology"));
        earlier.setValue(QStringLiteral("register/location"), location);
    }

    TempFolder m_home;
    QString m_maker, m_name;
};

TEST_F(ProgramSettings, AreKeptUnderTheProgramsOwnMaker) {
    NameProgram();
    QSettings().setValue(QStringLiteral("register/location"), QStringLiteral("/srv/clients"));
    QSettings().sync();
    EXPECT_TRUE(std::filesystem::exists(FileOf("ORI-9")));
    EXPECT_FALSE(std::filesystem::exists(m_home.path() / "Unknown Organization"));
}

TEST_F(ProgramSettings, ThoseOfAnEarlierCopyAreTakenOverOnce) {
    WriteEarlierSetting(QStringLiteral("postgresql://desk@server/clients"));
    NameProgram();
    AdoptSettingsOfEarlierCopies();
    EXPECT_EQ(QSettings().value(QStringLiteral("register/location")).toString(),
              QStringLiteral("postgresql://desk@server/clients"));
    EXPECT_TRUE(std::filesystem::exists(FileOf("ORI-9")));

    // Chosen since in this copy: the earlier copy's setting no longer counts.
    QSettings().setValue(QStringLiteral("register/location"), QStringLiteral("/srv/clients"));
    WriteEarlierSetting(QStringLiteral("/old/clients"));
    AdoptSettingsOfEarlierCopies();
    EXPECT_EQ(QSettings().value(QStringLiteral("register/location")).toString(),
              QStringLiteral("/srv/clients"));
}

TEST_F(ProgramSettings, NoEarlierCopyLeavesNoSettings) {
    NameProgram();
    AdoptSettingsOfEarlierCopies();
    EXPECT_TRUE(QSettings().allKeys().isEmpty());
}

} // namespace
} // namespace ori9
