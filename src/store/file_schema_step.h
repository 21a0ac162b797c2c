#pragma once

#include "store/sqlite_db.h"

#include <vector>

namespace ori9 {

// One step of the register file's tables for one kind of data: what the file of `version`
// added for it. A file is brought up to date by every step above its version, in the order
// of the versions (RegisterFileSchema), in one transaction; a new file runs them all, so a
// file made new and one brought up from the oldest version hold the same tables.
struct FileSchemaStep {
    int version = 0;
    void (*apply)(Database& db) = nullptr;
};

// The steps of each kind of data, kept beside the kind.
std::vector<FileSchemaStep> ClientFileSchema();
std::vector<FileSchemaStep> LetterheadFileSchema();
std::vector<FileSchemaStep> ReadingEditFileSchema();
std::vector<FileSchemaStep> ConsultationFileSchema();
std::vector<FileSchemaStep> FamilyLinkFileSchema();

// Every kind's steps as they are run: by version, and within one version in the order of
// the kinds (a step may rely on the steps of an earlier version of any kind).
std::vector<FileSchemaStep> RegisterFileSchema();

} // namespace ori9
