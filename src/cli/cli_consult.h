#pragma once

#include "cli/cli_command.h"
#include "cli/json.h"
#include "records/consultation.h"

#include <string>
#include <vector>

// The consultations of the register's clients and their fees: consult add, pay and list.
namespace ori9 {

// An amount typed in rupees with at most two places of paise ("1500", "1500.5",
// "1500.50"), as paise; anything else, a negative amount too, is refused naming the option.
Paise AmountOrRefuse(const std::string& text, const std::string& option);

// A date option as dd/mm/yyyy; anything else is refused naming the option.
Date DateOptionOrRefuse(const std::string& text, const std::string& option);

// One consultation as the commands write it: id, date, fee, paid, note, adopted_name,
// follow_up (dates dd/mm/yyyy or null, amounts in rupees as numbers).
void WriteConsultation(JsonWriter& json, const Consultation& consultation);

std::vector<CliCommand> ConsultCommands();

} // namespace ori9
