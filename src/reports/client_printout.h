// The printed report of a client of the register, as a batch prints one for each client:
// the person, and a PDF file name of its own.
#pragma once

#include "core/date.h"
#include "core/language.h"
#include "reports/printed_report.h"

#include <optional>
#include <set>
#include <string>

namespace ori9 {

// The PDF file name of one client: reference number (four digits at least) and name,
// letters and digits only, e.g. 0007-RAM-KUMAR.pdf.
std::string BatchFileName(long long refNo, const std::string& name);

// File names for the clients of one batch, in the order of the register: a second
// "0007-RAM.pdf" becomes "0007-RAM-2.pdf".
class BatchFileNames {
  public:
    std::string Take(long long refNo, const std::string& name);

  private:
    std::set<std::string> m_used;
};

// The report's person for a stored client: the name and birth date as stored, the
// periods as the main screen opens with them on `today` (no period box ticked). The name
// refusal's message when the main screen would refuse the name.
struct ClientPrintPerson {
    std::optional<PrintPerson> person;
    std::string refusal;
};
ClientPrintPerson PrintPersonForClient(const std::string& name, const Date& birth,
                                       Language language, const Date& today);

} // namespace ori9
