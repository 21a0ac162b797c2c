/*
 * Reads and writes the baby-name store. The constructor opens the file read-only with the store
 * key, refuses a file whose user version is not kSchemaVersion, and prepares one name-ordered
 * query per list; Names steps the chosen query and turns its texts back into CP-1252. Build writes
 * both tables into a ".part" file inside one transaction, then renames that file over the target,
 * so a build that throws before the rename leaves any existing file as it was.
 */
#include "store/baby_store.h"

#include "store/store_files.h"
#include "codecs/cp1252.h"

namespace ori9 {

BabyStore::BabyStore(const std::filesystem::path& file)
    : m_db(Database::Open(file, kBabyStoreKey, Database::Mode::ReadOnly)) {
    // Any other user version, older or newer, is refused as NewerVersion before a statement is
    // prepared.
    if (m_db.UserVersion() != kSchemaVersion) {
        throw IoError(IoError::Kind::NewerVersion, file,
                      "The store file " + file.string() +
                          " is not a baby-name store of this program");
    }
    m_boys = m_db.Prepare("SELECT NameE, MeanE, alpha, num FROM Mal ORDER BY NameE");
    m_girls = m_db.Prepare("SELECT NameE, MeanE, alpha, num FROM Fem ORDER BY NameE");
}

std::vector<BabyName> BabyStore::Names(BabyList list) {
    Statement& query = list == BabyList::Boys ? m_boys : m_girls;
    // Resetting before stepping starts every call from the first row; resetting afterwards leaves
    // the statement idle between calls.
    query.Reset();
    std::vector<BabyName> names;
    while (query.Step()) {
        // A text that cannot be converted to CP-1252 is kept as the UTF-8 it was stored in.
        names.push_back({Utf8ToCp1252(query.Text(0)).value_or(query.Text(0)),
                         Utf8ToCp1252(query.Text(1)).value_or(query.Text(1)), query.Text(2),
                         static_cast<int>(query.Int64(3))});
    }
    query.Reset();
    return names;
}

void BabyStore::Build(const std::filesystem::path& file, const std::vector<BabyName>& boys,
                      const std::vector<BabyName>& girls) {
    std::filesystem::path part = file;
    part += ".part";
    std::error_code error;
    // A leftover ".part" file from an earlier build is removed first. The error is ignored, since
    // there usually is no such file.
    std::filesystem::remove(part, error);
    {
        Database db = Database::Open(part, kBabyStoreKey, Database::Mode::Create);
        Transaction transaction(db);
        for (const char* table : {"Mal", "Fem"}) {
            const std::string create = std::string("CREATE TABLE ") + table +
                                       " (NameE TEXT NOT NULL, MeanE TEXT NOT NULL, "
                                       "alpha TEXT NOT NULL, num INTEGER NOT NULL)";
            db.Execute(create.c_str());
            Statement insert = db.Prepare(std::string("INSERT INTO ") + table +
                                          " (NameE, MeanE, alpha, num) VALUES (?1, ?2, ?3, ?4)");
            // The table name picks the list: "Mal" is filled from `boys`, "Fem" from `girls`.
            for (const BabyName& name : std::string_view(table) == "Mal" ? boys : girls) {
                insert.Reset()
                    .Bind(1, Cp1252ToUtf8(name.NameE))
                    .Bind(2, Cp1252ToUtf8(name.MeanE))
                    .Bind(3, name.alpha)
                    .Bind(4, static_cast<long long>(name.num));
                insert.Step();
            }
        }
        // The version is set inside the transaction, so a committed file always carries it.
        db.SetUserVersion(kSchemaVersion);
        transaction.Commit();
    }
    std::filesystem::rename(part, file, error);
    if (error) {
        throw IoError(IoError::Kind::Failed, file,
                      "The store file " + file.string() + " cannot be written: " + error.message());
    }
}

} // namespace ori9
