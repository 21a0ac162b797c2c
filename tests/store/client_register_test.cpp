// The same cases on both kinds of client register: the encrypted file of one desk and the
// register on a PostgreSQL server (a throw-away server this test program starts itself).
#include "records/client_csv.h"
#include "store/pg/pg_register.h"
#include "store/register_contents.h"
#include "store/register_opening.h"
#include "store/store_files.h"
#include "support/pg_cluster.h"
#include "support/stored_clients.h"
#include "support/temp_folder.h"

#include "support/tiny_png.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <thread>
#include <tuple>

namespace ori9 {
namespace {

constexpr auto kCreate = RegisterOpening::CreateWhenMissing;

struct FileBackend {
    TempFolder folder;
    std::string Location() const { return (folder / kClientStoreFileName).string(); }
};

struct ServerBackend {
    std::string address = SharedPgCluster().SocketAddress(SharedPgCluster().NewDatabase());
    std::string Location() const { return address; }
};

template <class Backend> class RegisterTest : public testing::Test {
  protected:
    std::unique_ptr<ClientRegister> Open() {
        return OpenRegister(m_backend.Location(), kCreate, std::string(kClientStoreKey));
    }
    Backend m_backend;
    std::unique_ptr<ClientRegister> m_open = Open();
    ClientRegister& m_register = *m_open;
};

class BackendNames {
  public:
    template <class T> static std::string GetName(int) {
        return std::is_same_v<T, FileBackend> ? "File" : "Server";
    }
};

using Backends = testing::Types<FileBackend, ServerBackend>;
TYPED_TEST_SUITE(RegisterTest, Backends, BackendNames);

TYPED_TEST(RegisterTest, RecordsComeBackFieldByFieldInTheOrderAppended) {
    const ClientRecord first{7, "RAM KUMAR", {5, 8, 1975}, {1, 2, 2026}, "A1", "", "AGRA"};
    const ClientRecord second{
        3,         "SITA \xC9", {31, 12, 1968}, {2, 2, 2026},
        "B \"1\"", "B2\\",      "PUNE",         "\xE0\xA4\xB8\xE0\xA5\x80\xE0\xA4\xA4\xE0\xA4\xBE"};
    const StoredClient a = this->m_register.Append(first);
    const StoredClient b = this->m_register.Append(second);
    EXPECT_EQ(a.record, first);
    EXPECT_LT(a.id, b.id);
    const auto all = this->m_register.Find(ClientFilter::All());
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0], a);
    EXPECT_EQ(all[1], b);
    // Another desk (another connection) reads the same.
    EXPECT_EQ(this->Open()->Find(ClientFilter::All()), all);
}

TYPED_TEST(RegisterTest, AutomaticNumbersFollowTheLastStoredRecordAndTypedOnesStayAsTyped) {
    ClientRegister& reg = this->m_register;
    EXPECT_EQ(reg.NextReferenceNumber(), 1);
    EXPECT_EQ(reg.AppendWithNextNumber(Client(0, "FIRST")).record.refNo, 1);
    EXPECT_EQ(reg.AppendWithNextNumber(Client(0, "SECOND")).record.refNo, 2);
    EXPECT_EQ(reg.Append(Client(500, "TYPED")).record.refNo, 500);
    EXPECT_EQ(reg.AppendWithNextNumber(Client(0, "AFTER")).record.refNo, 501);
    // The last stored record decides, not the largest number.
    reg.Append(Client(2, "AGAIN"));
    EXPECT_EQ(reg.NextReferenceNumber(), 3);
    ASSERT_TRUE(reg.Delete(reg.Find(ClientFilter::All())[1].id)); // "SECOND", holding 2
    EXPECT_EQ(Names(reg.Find(ClientFilter::RefPrefix("2"))), (std::vector<std::string>{"AGAIN"}));
    // Past the largest number: the lowest number nobody holds.
    reg.Append(Client(kLargestReferenceNumber, "LAST"));
    EXPECT_EQ(reg.NextReferenceNumber(), 3);
    EXPECT_EQ(reg.AppendWithNextNumber(Client(0, "WRAPPED")).record.refNo, 3);
    EXPECT_EQ(Refs(reg.Find(ClientFilter::All())),
              (std::vector<long long>{1, 500, 501, 2, kLargestReferenceNumber, 3}));
}

TYPED_TEST(RegisterTest, AutomaticNumbersOfDesksSavingAtOnceNeverCollide) {
    constexpr int kDesks = 4;
    constexpr int kEach = 15;
    std::vector<std::thread> desks;
    std::vector<std::string> failures(kDesks);
    for (int desk = 0; desk < kDesks; ++desk) {
        desks.emplace_back([this, desk, &failures] {
            try {
                auto own = this->Open();
                for (int i = 0; i < kEach; ++i) {
                    own->AppendWithNextNumber(Client(0, "DESK " + std::to_string(desk)));
                }
            } catch (const std::exception& error) {
                failures[static_cast<std::size_t>(desk)] = error.what();
            }
        });
    }
    for (std::thread& desk : desks) {
        desk.join();
    }
    for (const std::string& failure : failures) {
        EXPECT_EQ(failure, "");
    }
    std::vector<long long> refs = Refs(this->m_register.Find(ClientFilter::All()));
    std::vector<long long> expected(kDesks * kEach);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        expected[i] = static_cast<long long>(i + 1);
    }
    EXPECT_EQ(refs, expected); // in stored order, each the last one's plus 1
}

struct PrefixCase {
    const char* typed;
    std::vector<std::string> expected;
};

TYPED_TEST(RegisterTest, NamePrefixIsMatchedLiterallyWhateverTheOperatorTypes) {
    const std::vector<std::string> stored = {"RAM",       "RAJESH",      "O'BRIEN", "100% PURE",
                                             "1000 DAYS", "A_B",         "ABC",     "A*B",
                                             "[AB] SHAH", "BACK\\SLASH", "BACKUP",  "SITA \xC9"};
    for (std::size_t i = 0; i < stored.size(); ++i) {
        this->m_register.Append(Client(static_cast<long long>(i + 1), stored[i]));
    }
    const std::vector<PrefixCase> cases = {
        {"RA", {"RAM", "RAJESH"}},
        {"ra", {"RAM", "RAJESH"}},
        {"O'", {"O'BRIEN"}},
        {"'", {}},
        {"100%", {"100% PURE"}},
        {"%", {}},
        {"A_", {"A_B"}},
        {"_", {}},
        {"A*", {"A*B"}},
        {"*", {}},
        {"[A", {"[AB] SHAH"}},
        {"BACK\\", {"BACK\\SLASH"}},
        {"\\", {}},
        {"RAM' OR '1'='1", {}},
        {"SITA \xC9", {"SITA \xC9"}},
        {"", stored},
    };
    for (const PrefixCase& c : cases) {
        EXPECT_EQ(Names(this->m_register.Find(ClientFilter::NamePrefix(c.typed))), c.expected)
            << "typed: " << c.typed;
    }
}

TYPED_TEST(RegisterTest, ReferencePrefixMonthAndPagesSelectAsTheFileRegisterDoes) {
    ClientRegister& reg = this->m_register;
    const std::vector<std::pair<long long, Date>> clients = {
        {1, {5, 1, 1975}},   {10, {1, 11, 1980}},  {2, {31, 8, 1990}},
        {11, {31, 1, 2001}}, {100, {1, 12, 1901}}, {21, {9, 1, 1999}}};
    for (const auto& [ref, dob] : clients) {
        reg.Append(Client(ref, "CLIENT", dob));
    }
    EXPECT_EQ(Refs(reg.Find(ClientFilter::RefPrefix("1"))),
              (std::vector<long long>{1, 10, 11, 100}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::RefPrefix("10"))), (std::vector<long long>{10, 100}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::RefPrefix("%"))), (std::vector<long long>{}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::RefPrefix("1'"))), (std::vector<long long>{}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::RefPrefix("_"))), (std::vector<long long>{}));
    EXPECT_EQ(reg.Find(ClientFilter::RefPrefix("")).size(), 6u);
    EXPECT_EQ(Refs(reg.Find(ClientFilter::BirthMonth(1))), (std::vector<long long>{1, 11, 21}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::BirthMonth(12))), (std::vector<long long>{100}));
    EXPECT_TRUE(reg.Find(ClientFilter::BirthMonth(2)).empty());
    const auto first = reg.Find(ClientFilter::BirthMonth(1), 0, 2);
    EXPECT_EQ(Refs(first), (std::vector<long long>{1, 11}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::BirthMonth(1), first.back().id, 2)),
              (std::vector<long long>{21}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::All(), 0, 0)), (std::vector<long long>{}));
}

// Pages of a prefix that most clients share and of one that few share, by name and by
// number: read page after page, they give every match once, in stored order.
TYPED_TEST(RegisterTest, PagesOfCrowdedAndRarePrefixesComeInStoredOrder) {
    std::vector<ClientRecord> records;
    for (long long ref = 1; ref <= 2500; ++ref) {
        const std::string first = ref % 7 == 0 ? "ZZ" : (ref % 2 == 0 ? "ARUN" : "ANIL");
        records.push_back(Client(ref, first + " " + std::to_string(ref)));
    }
    this->m_register.AppendAll(records);
    const auto matches = [&](bool byName, const std::string& prefix) {
        std::vector<long long> refs;
        for (const ClientRecord& record : records) {
            const std::string key = byName ? record.name : std::to_string(record.refNo);
            if (key.starts_with(prefix)) {
                refs.push_back(record.refNo);
            }
        }
        return refs;
    };
    struct PageCase {
        bool byName;
        std::string prefix;
    };
    // "A": 2,143 names; "ZZ": 357; "ARUN 1": 56; "1": 1,111 numbers; "24": 111.
    for (const PageCase& c : std::vector<PageCase>{{true, "A"},
                                                   {true, "ZZ"},
                                                   {true, "ARUN 1"},
                                                   {true, "Q"},
                                                   {false, "1"},
                                                   {false, "24"}}) {
        const ClientFilter filter =
            c.byName ? ClientFilter::NamePrefix(c.prefix) : ClientFilter::RefPrefix(c.prefix);
        std::vector<long long> paged;
        long long after = 0;
        for (auto page = this->m_register.Find(filter, after, 30); !page.empty();
             page = this->m_register.Find(filter, after, 30)) {
            EXPECT_LE(page.size(), 30u);
            const std::vector<long long> refs = Refs(page);
            paged.insert(paged.end(), refs.begin(), refs.end());
            after = page.back().id;
        }
        EXPECT_EQ(paged, matches(c.byName, c.prefix)) << "prefix " << c.prefix;
        EXPECT_EQ(Refs(this->m_register.Find(filter)), matches(c.byName, c.prefix))
            << "prefix " << c.prefix;
    }
}

TYPED_TEST(RegisterTest, FindSameGivesTheFirstClientWithTheNameAndDateOfBirth) {
    ClientRegister& reg = this->m_register;
    reg.Append(Client(1, "RAM", {5, 8, 1975}));
    reg.Append(Client(2, "RAM", {6, 8, 1975}));
    reg.Append(Client(3, "RAM", {5, 8, 1975}));
    const auto same = reg.FindSame("RAM", {5, 8, 1975});
    ASSERT_TRUE(same);
    EXPECT_EQ(same->record.refNo, 1);
    EXPECT_FALSE(reg.FindSame("RAM", {7, 8, 1975}));
    EXPECT_FALSE(reg.FindSame("ram", {5, 8, 1975}));
}

TYPED_TEST(RegisterTest, AnUndoneDeletePutsTheClientBackInItsPlace) {
    ClientRegister& reg = this->m_register;
    for (long long ref = 1; ref <= 3; ++ref) {
        reg.Append(Client(ref, "CLIENT " + std::to_string(ref)));
    }
    const auto middle = reg.Find(ClientFilter::All())[1];
    const auto deleted = reg.Delete(middle.id);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(*deleted, middle);
    EXPECT_FALSE(reg.Delete(middle.id));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::All())), (std::vector<long long>{1, 3}));
    EXPECT_EQ(reg.Restore(*deleted), middle);
    EXPECT_EQ(Refs(reg.Find(ClientFilter::All())), (std::vector<long long>{1, 2, 3}));
    // Its place taken, it goes to the end.
    const StoredClient again = reg.Restore(middle);
    EXPECT_GT(again.id, reg.Find(ClientFilter::All())[2].id);
    EXPECT_TRUE(reg.DeleteByRef(99).empty());
}

TYPED_TEST(RegisterTest, ADeleteByNumberTakesTheOnlyClientOfItAndNoneOfANumberHeldTwice) {
    ClientRegister& reg = this->m_register;
    for (const auto& [ref, name] : std::vector<std::pair<long long, std::string>>{
             {5, "FIRST"}, {6, "ALONE"}, {5, "SECOND"}}) {
        reg.Append(Client(ref, name));
    }
    const std::vector<StoredClient> both = reg.DeleteByRef(5);
    EXPECT_EQ(Names(both), (std::vector<std::string>{"FIRST", "SECOND"}));
    EXPECT_EQ(Names(reg.Find(ClientFilter::All())),
              (std::vector<std::string>{"FIRST", "ALONE", "SECOND"}));
    const std::vector<StoredClient> alone = reg.DeleteByRef(6);
    ASSERT_EQ(alone.size(), 1u);
    EXPECT_EQ(alone[0].record, Client(6, "ALONE"));
    EXPECT_EQ(Names(reg.Find(ClientFilter::All())), (std::vector<std::string>{"FIRST", "SECOND"}));
    EXPECT_TRUE(reg.DeleteByRef(6).empty());
    // Once one of the two is gone (deleted from the list), the number deletes the other.
    reg.Delete(both[0].id);
    EXPECT_EQ(Names(reg.DeleteByRef(5)), (std::vector<std::string>{"SECOND"}));
    EXPECT_TRUE(reg.Find(ClientFilter::All()).empty());
}

// Records the numbers an import was given as it began, and then stores its batches.
class RecordingImport final : public ClientImport {
  public:
    explicit RecordingImport(std::vector<std::vector<ClientRecord>> batches)
        : m_batches(std::move(batches)) {}
    void Begin(std::vector<long long> held) override {
        std::sort(held.begin(), held.end());
        began = held;
    }
    std::vector<ClientRecord> Next() override {
        if (m_next == m_batches.size()) {
            return {};
        }
        return m_batches[m_next++];
    }
    std::optional<std::vector<long long>> began;

  private:
    std::vector<std::vector<ClientRecord>> m_batches;
    std::size_t m_next = 0;
};

TYPED_TEST(RegisterTest, AnImportIsGivenEveryNumberHeldBeforeItsFirstBatch) {
    ClientRegister& reg = this->m_register;
    for (const long long ref : {9, 3, 9, 1}) {
        reg.Append(Client(ref, "HELD"));
    }
    RecordingImport import({{Client(20, "NEW"), Client(21, "NEW")}, {Client(22, "NEW")}});
    EXPECT_EQ(reg.Import(import), 3u);
    EXPECT_EQ(import.began, (std::vector<long long>{1, 3, 9, 9}));
    EXPECT_EQ(Refs(reg.Find(ClientFilter::NamePrefix("NEW"))),
              (std::vector<long long>{20, 21, 22}));
}

// The euro sign as the program keeps a name: one byte of Windows-1252, three bytes of UTF-8
// in a register.
std::string Euros(std::size_t count) {
    return std::string(count, '\x80');
}

// The euro sign as the program keeps an address: UTF-8.
std::string EurosInUtf8(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "\xE2\x82\xAC";
    }
    return text;
}

std::string DevanagariLetters(std::size_t count) {
    std::string text;
    for (std::size_t i = 0; i < count; ++i) {
        text += "\xE0\xA4\x85";
    }
    return text;
}

// The largest clients the rules allow are stored whole by both registers, and a client one
// character beyond them is refused by both, however it comes in.
TYPED_TEST(RegisterTest, BothRegistersKeepTheSameClientsAndRefuseTheSame) {
    ClientRegister& reg = this->m_register;
    ClientRecord longest = Client(1, std::string(120, 'R'));
    longest.add1 = std::string(100, 'A');
    longest.add2 = std::string(100, 'B');
    longest.add3 = std::string(100, 'C');
    longest.nameDevanagari = DevanagariLetters(300);
    // 360 + 300 + 300 + 138 + 900 = 1998 bytes of UTF-8.
    ClientRecord widest = Client(2, Euros(120));
    widest.add1 = EurosInUtf8(100);
    widest.add2 = EurosInUtf8(100);
    widest.add3 = EurosInUtf8(46);
    widest.nameDevanagari = DevanagariLetters(300);
    for (const ClientRecord& kept : {longest, widest}) {
        EXPECT_EQ(reg.Append(kept).record, kept);
    }
    ASSERT_EQ(reg.Find(ClientFilter::All()).size(), 2u);
    EXPECT_EQ(reg.Find(ClientFilter::All())[1].record, widest);

    struct Refused {
        const char* what;
        ClientRecord record;
        std::string reason;
    };
    const auto changed = [](ClientRecord record, void (*change)(ClientRecord&)) {
        change(record);
        return record;
    };
    const std::vector<Refused> cases = {
        {"NUL in the name", Client(3, std::string("RAM\0KUMAR", 9)),
         "M_NAME holds a control character (a line break, tab, escape or the like)"},
        {"a name of 10 MB", Client(3, std::string(10 << 20, 'R')),
         "M_NAME is longer than 120 characters"},
        {"a name of 121", Client(3, std::string(121, 'R')), "M_NAME is longer than 120 characters"},
        {"an escape in address 2",
         changed(Client(3, "RAM"), [](ClientRecord& c) { c.add2 = "\x1B[2J"; }),
         "ADD2 holds a control character (a line break, tab, escape or the like)"},
        {"a line break in the city",
         changed(Client(3, "RAM"), [](ClientRecord& c) { c.add3 = "DEL\r\nHI"; }),
         "ADD3 holds a control character (a line break, tab, escape or the like)"},
        {"a blank address 1", changed(Client(3, "RAM"), [](ClientRecord& c) { c.add1.clear(); }),
         "ADD1 is blank"},
        {"one euro too many", changed(widest, [](ClientRecord& c) { c.add3 += EurosInUtf8(1); }),
         "the name and address are too long together (more than 2000 bytes of text)"},
    };
    const std::string where = reg.Describe();
    for (const Refused& c : cases) {
        const std::vector<std::pair<const char*, std::function<void()>>> ways = {
            {"Append", [&] { reg.Append(c.record); }},
            {"AppendWithNextNumber", [&] { reg.AppendWithNextNumber(c.record); }},
            {"AppendAll",
             [&] {
                 reg.AppendAll({Client(4, "FIRST"), c.record});
             }},
            {"AppendBatches",
             [&] {
                 int calls = 0;
                 reg.AppendBatches([&]() -> std::vector<ClientRecord> {
                     return ++calls == 1 ? std::vector<ClientRecord>{Client(4, "FIRST")}
                            : calls == 2 ? std::vector<ClientRecord>{c.record}
                                         : std::vector<ClientRecord>{};
                 });
             }},
            {"Restore",
             [&] {
                 reg.Restore({999, c.record});
             }},
        };
        for (const auto& [way, store] : ways) {
            try {
                store();
                ADD_FAILURE() << c.what << " stored by " << way;
            } catch (const IoError& error) {
                EXPECT_EQ(error.kind(), IoError::Kind::Failed);
                const std::string message = error.what();
                EXPECT_EQ(message.find(c.reason), message.size() - c.reason.size())
                    << c.what << " by " << way << ": " << message;
                EXPECT_TRUE(message.starts_with("The client ")) << message;
                EXPECT_NE(message.find(where), std::string::npos) << message;
                EXPECT_EQ(message.find('\x1B'), std::string::npos) << message;
                EXPECT_LT(message.size(), 400u) << c.what;
            }
        }
    }
    EXPECT_EQ(reg.Find(ClientFilter::All()).size(), 2u); // nothing refused was stored
}

TYPED_TEST(RegisterTest, ImportsStoreAllOrNothing) {
    ClientRegister& reg = this->m_register;
    std::vector<ClientRecord> records;
    for (long long ref = 1; ref <= 4500; ++ref) {
        records.push_back(Client(ref, ref % 2 ? "ODD \"Q\"" : "EVEN\\"));
    }
    EXPECT_EQ(reg.AppendAll(records), records.size());
    const auto stored = reg.Find(ClientFilter::All());
    ASSERT_EQ(stored.size(), records.size());
    EXPECT_EQ(stored.back().record, records.back());
    EXPECT_EQ(stored[1].record, records[1]);
    int calls = 0;
    EXPECT_THROW(reg.AppendBatches([&]() -> std::vector<ClientRecord> {
        if (++calls == 3) {
            throw std::runtime_error("the file ends in the middle of a line");
        }
        return {Client(9000 + calls, "BATCHED")};
    }),
                 std::runtime_error);
    EXPECT_EQ(reg.Find(ClientFilter::All()).size(), records.size());
    calls = 0;
    EXPECT_EQ(reg.AppendBatches([&]() -> std::vector<ClientRecord> {
        if (++calls > 3) {
            return {};
        }
        return {Client(calls, "B"), Client(calls, "C")};
    }),
              6u);
    EXPECT_EQ(reg.Find(ClientFilter::All()).size(), records.size() + 6);
}

TYPED_TEST(RegisterTest, ANewRegisterHasAnEmptyLetterheadAndKeepsItsChanges) {
    EXPECT_EQ(this->m_register.Read(), NewStoreLetterhead());
    const Letterhead letterhead{"SHRI É NUMEROLOGY", "12 MALL ROAD", "O'NEIL \"LANE\"",
                                "PHONE 100% \\",     "F1",           ""};
    this->m_register.WriteLetterhead(letterhead);
    EXPECT_EQ(this->m_register.Read(), letterhead);
    EXPECT_EQ(this->Open()->Read(), letterhead);
}

TYPED_TEST(RegisterTest, TheLetterheadKeepsThePracticesBrand) {
    Letterhead letterhead{"SHARMA", "4 MG ROAD", "SHIMLA", "PHONE 98100 12345", "F1", "F2"};
    letterhead.logo = TinyPng();
    letterhead.noticeEnglish = "Readings \u2014 \u201Cfor reflection\u201D\u2026 \u20B9";
    letterhead.noticeHindi = "ये फल परामर्श हैं।";
    letterhead.noticeShown = false;
    letterhead.contactOnPages = true;
    this->m_register.WriteLetterhead(letterhead);
    EXPECT_EQ(this->m_register.Read(), letterhead);
    EXPECT_EQ(this->Open()->Read(), letterhead);
    // The lines change without the brand: the brand stays.
    letterhead.header = "VERMA";
    this->m_register.WriteLetterhead(letterhead);
    EXPECT_EQ(this->Open()->Read(), letterhead);
}

TYPED_TEST(RegisterTest, AddressesAndLetterheadLinesInDevanagariAreKeptExactly) {
    ClientRegister& reg = this->m_register;
    const ClientRecord typed{0,           "MOHAN DAS", {2, 10, 1969}, {13, 12, 2026}, "14 गांधी नगर",
                             "पहली मंज़िल", "नई दिल्ली",  "मोहन दास"};
    const StoredClient saved = reg.AppendWithNextNumber(typed);
    reg.Append({9, "CAF\xC9 \"Q\"", {5, 8, 1975}, {13, 12, 2026}, "CAFÉ 'A'", "", "पुणे"});
    const auto listed = reg.Find(ClientFilter::All());
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].record.add1, "14 गांधी नगर");
    EXPECT_EQ(listed[0].record.add2, "पहली मंज़िल");
    EXPECT_EQ(listed[0].record.add3, "नई दिल्ली");
    EXPECT_EQ(listed[0], saved);
    EXPECT_EQ(reg.Find(ClientFilter::NamePrefix("MOH")).at(0).record, saved.record);
    ASSERT_TRUE(reg.FindSame("MOHAN DAS", {2, 10, 1969}));
    EXPECT_EQ(reg.FindSame("MOHAN DAS", {2, 10, 1969})->record.add1, "14 गांधी नगर");
    EXPECT_EQ(this->Open()->Find(ClientFilter::All()), listed); // another desk

    // Exported and imported again, every text comes back as it was.
    std::vector<ClientRecord> records;
    for (const StoredClient& client : listed) {
        records.push_back(client.record);
    }
    const std::string csv = WriteClientsCsv(records);
    EXPECT_NE(csv.find(",14 गांधी नगर,पहली मंज़िल,नई दिल्ली,मोहन दास\r\n"), std::string::npos);
    const auto read = ReadClientsCsv(csv, {13, 12, 2026});
    ASSERT_TRUE(read.ok()) << read.reason();
    EXPECT_EQ(read.value(), records);
    EXPECT_EQ(reg.AppendAll(read.value()), 2u);
    const auto again = reg.Find(ClientFilter::All(), listed.back().id);
    ASSERT_EQ(again.size(), 2u);
    EXPECT_EQ(again[0].record, records[0]);
    EXPECT_EQ(again[1].record, records[1]);

    const Letterhead letterhead{"श्री गणेश ज्योतिष", "14 गांधी नगर", "नई दिल्ली",
                                "फ़ोन 123",        "F1 É",        "शुभ"};
    reg.WriteLetterhead(letterhead);
    EXPECT_EQ(reg.Read(), letterhead);
    EXPECT_EQ(this->Open()->Read(), letterhead);
}

TYPED_TEST(RegisterTest, EditedReadingsAreKeptReplacedAndReset) {
    ClientRegister& reg = this->m_register;
    const ReadingEdit saved =
        reg.SaveReadingEdit({"gn1.txt", "GN13E", {"First line", "", "\xE0\xA4\x85"}, ""});
    EXPECT_EQ(saved.file, "Gn1.TXT");
    EXPECT_EQ(saved.lines, (std::vector<std::string>{"First line", "", "\xE0\xA4\x85"}));
    EXPECT_EQ(saved.changed.size(), 19u); // "yyyy-mm-dd hh:mm:ss"
    EXPECT_EQ(reg.EditedLines("GN1.txt", "GN13E"), saved.lines);
    reg.SaveReadingEdits({{"Gn1.TXT", "GN13E", {"Replaced"}, "2026-01-02 03:04:05"},
                          {"Gn1.TXT", "GN14E", {"Other"}, "2026-01-02 03:04:05"}});
    const auto list = reg.ReadingEditList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0], (ReadingEdit{"Gn1.TXT", "GN13E", {"Replaced"}, "2026-01-02 03:04:05"}));
    // Another desk sees the edit at once.
    auto other = this->Open();
    EXPECT_EQ(other->EditedLines("Gn1.TXT", "GN14E"), (std::vector<std::string>{"Other"}));
    EXPECT_TRUE(reg.ResetReadingEdit("GN1.TXT", "GN14E"));
    EXPECT_FALSE(reg.ResetReadingEdit("GN1.TXT", "GN14E"));
    EXPECT_EQ(other->EditedLines("Gn1.TXT", "GN14E"), std::nullopt);
    EXPECT_EQ(reg.ResetAllReadingEdits(), 1);
    EXPECT_TRUE(reg.ReadingEditList().empty());
    EXPECT_FALSE(reg.FindReadingEdit("Gn1.TXT", "GN13E"));
}

TYPED_TEST(RegisterTest, TheCheckListsNumbersHeldTwice) {
    ClientRegister& reg = this->m_register;
    for (const long long ref : {5, 6, 5, 7, 6, 5}) {
        reg.Append(Client(ref, "CLIENT"));
    }
    const ClientStoreCheck check = reg.Check();
    EXPECT_EQ(check.integrity, "ok");
    ASSERT_EQ(check.sharedNumbers.size(), 2u);
    EXPECT_EQ(check.sharedNumbers[0].refNo, 5);
    EXPECT_EQ(check.sharedNumbers[0].clients, 3);
    EXPECT_EQ(check.sharedNumbers[1].refNo, 6);
    EXPECT_EQ(check.sharedNumbers[1].clients, 2);
}

// The client card, consultations and family links ------------------------------------

ClientRecord CardClient(long long refNo, std::string name, Date dob = {5, 8, 1975}) {
    ClientRecord record = Client(refNo, std::move(name), dob);
    record.phone = "+91 98100-12345";
    record.email = "ram@example.in";
    record.language = Language::Hindi;
    record.notes = "पहली बार आए \u2014 \"notes\" 100%";
    return record;
}

TYPED_TEST(RegisterTest, AnEditedClientKeepsItsNumberAndItsPlace) {
    ClientRegister& reg = this->m_register;
    const StoredClient first = reg.Append(Client(7, "RAM KUMAR"));
    const StoredClient second = reg.Append(Client(8, "SITA"));
    ClientRecord edited = CardClient(999, "RAM KUMAR SHARMA", {6, 8, 1975});
    edited.nameDevanagari = "राम कुमार शर्मा";
    edited.add1 = "14 गांधी नगर";
    const StoredClient stored = reg.Update(first.id, edited);
    ClientRecord expected = edited;
    expected.refNo = 7; // the number is kept, whatever the record carries
    EXPECT_EQ(stored, (StoredClient{first.id, expected}));
    EXPECT_EQ(reg.FindById(first.id), stored);
    EXPECT_EQ(this->Open()->Find(ClientFilter::All()),
              (std::vector<StoredClient>{stored, second})); // another desk, same order
    // Fields emptied again read as empty, the language as English.
    EXPECT_EQ(reg.Update(first.id, Client(0, "RAM")).record, Client(7, "RAM"));
    EXPECT_EQ(this->Open()->FindById(first.id)->record, Client(7, "RAM"));

    // Refused as an Append is, and an unknown client: nothing changes.
    ClientRecord blank = Client(7, "RAM");
    blank.add1.clear();
    EXPECT_THROW(reg.Update(first.id, blank), IoError);
    try {
        reg.Update(second.id + 100, Client(1, "NOBODY"));
        FAIL() << "an unknown client was changed";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::Failed);
        EXPECT_NE(std::string(error.what()).find("no client"), std::string::npos) << error.what();
    }
    EXPECT_EQ(reg.FindById(first.id)->record, Client(7, "RAM"));
    EXPECT_FALSE(reg.FindById(second.id + 100));
}

TYPED_TEST(RegisterTest, ClientsAreFoundByPhoneDigitsAndByTheStartOfEitherName) {
    ClientRegister& reg = this->m_register;
    const auto add = [&](long long ref, const char* name, const char* devanagari,
                         const char* phone) {
        ClientRecord record = Client(ref, name);
        record.nameDevanagari = devanagari;
        record.phone = phone;
        reg.Append(record);
    };
    add(1, "RAM KUMAR", "राम कुमार", "+91 98100-12345");
    add(2, "RAMESH", "रमेश", "(011) 2345 6789");
    add(3, "SITA", "", "");
    add(4, "RADHA", "राधा", "98100 99999");
    struct Case {
        ClientFilter filter;
        std::vector<long long> refs;
    };
    const std::vector<Case> cases = {
        {ClientFilter::PhoneDigits("98100"), {1, 4}},
        {ClientFilter::PhoneDigits("98-100 1"), {1}}, // only the digits count
        {ClientFilter::PhoneDigits("2345"), {1, 2}},  // anywhere in the number
        {ClientFilter::PhoneDigits("0112345"), {2}},
        {ClientFilter::PhoneDigits("777"), {}},
        {ClientFilter::NamePrefix("रा"), {1, 4}},
        {ClientFilter::NamePrefix("राम"), {1}},
        {ClientFilter::NamePrefix("र"), {1, 2, 4}},
        {ClientFilter::NamePrefix("कुमार"), {}}, // the start only
        {ClientFilter::NamePrefix("RA"), {1, 2, 4}},
        {ClientFilter::NamePrefix("ram"), {1, 2}},
        {ClientFilter::RefPrefix("3"), {3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.filter.text);
        EXPECT_EQ(Refs(reg.Find(c.filter)), c.refs);
        EXPECT_EQ(
            Refs(reg.Find(c.filter, 0, 1)),
            std::vector<long long>(c.refs.begin(), c.refs.begin() + (c.refs.empty() ? 0 : 1)));
        std::vector<long long> visited;
        reg.ForEachFound(
            c.filter, [&](const StoredClient& client) { visited.push_back(client.record.refNo); });
        EXPECT_EQ(visited, c.refs);
    }
}

TYPED_TEST(RegisterTest, AmountsAreNeverNegativeAndNothingIsPaidBeyondTheFee) {
    ClientRegister& reg = this->m_register;
    const long long client = reg.Append(Client(1, "RAM")).id;
    const Consultation visit{0,
                             client,
                             {10, 12, 2026},
                             "Asked about the shop; advised 5",
                             "RAAM",
                             Date{10, 12, 2026},
                             150050,
                             50000,
                             Date{10, 1, 2027}};
    struct Refused {
        const char* what;
        std::function<void()> store;
    };
    const auto with = [&](Paise fee, Paise paid) {
        Consultation c = visit;
        c.fee = fee;
        c.paid = paid;
        return c;
    };
    const std::vector<Refused> refusals = {
        {"a negative fee", [&] { reg.AddConsultation(with(-1, 0)); }},
        {"a negative payment", [&] { reg.AddConsultation(with(100, -1)); }},
        {"more paid than the fee", [&] { reg.AddConsultation(with(100, 101)); }},
        {"an unknown client",
         [&] {
             Consultation c = visit;
             c.clientId = client + 100;
             reg.AddConsultation(c);
         }},
        {"a payment on no consultation",
         [&] {
             reg.AddPayment({12345, {1, 1, 2027}, 100});
         }},
    };
    for (const Refused& refused : refusals) {
        EXPECT_THROW(refused.store(), IoError) << refused.what;
    }
    EXPECT_TRUE(reg.ConsultationsOf(client).empty());

    const Consultation stored = reg.AddConsultation(visit);
    EXPECT_GT(stored.id, 0);
    Consultation expected = visit;
    expected.id = stored.id;
    EXPECT_EQ(stored, expected);
    EXPECT_EQ(stored.Owed(), 100050);
    const std::vector<Refused> payments = {
        {"a payment of nothing",
         [&] {
             reg.AddPayment({stored.id, {1, 1, 2027}, 0});
         }},
        {"a negative payment",
         [&] {
             reg.AddPayment({stored.id, {1, 1, 2027}, -5});
         }},
        {"more than is owed",
         [&] {
             reg.AddPayment({stored.id, {1, 1, 2027}, 100051});
         }},
        {"a fee below what was paid",
         [&] {
             Consultation lower = stored;
             lower.fee = 49999;
             reg.UpdateConsultation(lower);
         }},
    };
    for (const Refused& refused : payments) {
        EXPECT_THROW(refused.store(), IoError) << refused.what;
    }
    EXPECT_EQ(reg.FindConsultation(stored.id), stored); // nothing refused was stored

    // A later payment; another desk sees it at once.
    const Consultation paid = reg.AddPayment({stored.id, {2, 1, 2027}, 100050});
    EXPECT_EQ(paid.paid, 150050);
    EXPECT_EQ(paid.Owed(), 0);
    auto other = this->Open();
    EXPECT_EQ(other->FindConsultation(stored.id), paid);
    EXPECT_EQ(other->PaymentsOf(stored.id),
              (std::vector<Payment>{{stored.id, {10, 12, 2026}, 50000},
                                    {stored.id, {2, 1, 2027}, 100050}}));
    // The card's fields change; the payments stay.
    Consultation changed = paid;
    changed.note = "फिर से आए";
    changed.fee = 200000;
    changed.followUp.reset();
    changed.paid = 0; // not changed this way
    const Consultation updated = reg.UpdateConsultation(changed);
    EXPECT_EQ(updated.paid, 150050);
    EXPECT_EQ(updated.Owed(), 49950);
    EXPECT_EQ(reg.FindConsultation(stored.id), updated);
    EXPECT_FALSE(updated.followUp);
    // Newest first.
    const Consultation later = reg.AddConsultation(with(0, 0));
    Consultation newest = visit;
    newest.date = {11, 12, 2026};
    newest.fee = newest.paid = 0;
    const Consultation newer = reg.AddConsultation(newest);
    EXPECT_EQ(reg.ConsultationsOf(client), (std::vector<Consultation>{newer, later, updated}));

    // Documents handed over: newest first, any script.
    const HandedDocument report = reg.RecordHandedDocument(
        {0, client, "Personal report", {10, 12, 2026}, Language::Hindi, true});
    const HandedDocument letter = reg.RecordHandedDocument(
        {0, client, "जन्मदिन पत्र", {12, 12, 2026}, Language::English, false});
    EXPECT_NE(report.id, letter.id);
    EXPECT_EQ(other->DocumentsOf(client), (std::vector<HandedDocument>{letter, report}));
    EXPECT_THROW(
        reg.RecordHandedDocument({0, client + 100, "X", {1, 1, 2027}, Language::English, false}),
        IoError);
}

TYPED_TEST(RegisterTest, ReceiptNumbersAreNeverSharedByDesksIssuingAtOnce) {
    ClientRegister& reg = this->m_register;
    const long long client = reg.Append(Client(1, "RAM")).id;
    const Consultation paid =
        reg.AddConsultation({0, client, {10, 12, 2026}, "", "", {}, 100000, 60000, {}});
    const Consultation unpaid =
        reg.AddConsultation({0, client, {10, 12, 2026}, "", "", {}, 100000, 0, {}});
    EXPECT_THROW(reg.IssueReceipt(unpaid.id, {10, 12, 2026}), IoError);
    EXPECT_THROW(reg.IssueReceipt(unpaid.id + 100, {10, 12, 2026}), IoError);

    constexpr int kDesks = 2;
    constexpr int kEach = 20;
    std::vector<std::vector<long long>> numbers(kDesks);
    std::vector<std::string> failures(kDesks);
    std::vector<std::thread> desks;
    for (int desk = 0; desk < kDesks; ++desk) {
        desks.emplace_back([&, desk] {
            try {
                auto own = this->Open();
                for (int i = 0; i < kEach; ++i) {
                    const FeeReceipt receipt = own->IssueReceipt(paid.id, {11, 12, 2026});
                    EXPECT_EQ(receipt.amount, 60000);
                    numbers[static_cast<std::size_t>(desk)].push_back(receipt.number);
                }
            } catch (const std::exception& error) {
                failures[static_cast<std::size_t>(desk)] = error.what();
            }
        });
    }
    for (std::thread& desk : desks) {
        desk.join();
    }
    std::vector<long long> all;
    for (int desk = 0; desk < kDesks; ++desk) {
        EXPECT_EQ(failures[static_cast<std::size_t>(desk)], "");
        const auto& own = numbers[static_cast<std::size_t>(desk)];
        EXPECT_TRUE(std::is_sorted(own.begin(), own.end())); // each desk's keep rising
        all.insert(all.end(), own.begin(), own.end());
    }
    std::sort(all.begin(), all.end());
    EXPECT_EQ(std::adjacent_find(all.begin(), all.end()), all.end()); // none given twice
    ASSERT_EQ(all.size(), static_cast<std::size_t>(kDesks * kEach));
    EXPECT_EQ(all.back() - all.front(), kDesks * kEach - 1); // and none skipped
    const std::vector<FeeReceipt> kept = reg.ReceiptsOf(paid.id);
    ASSERT_EQ(kept.size(), all.size());
    EXPECT_EQ(kept.back().number, all.back());

    // A deleted client's numbers are not given again, and come back with its undo.
    const auto deleted = reg.Delete(client);
    ASSERT_TRUE(deleted);
    const long long other = reg.Append(Client(2, "SITA")).id;
    const Consultation next =
        reg.AddConsultation({0, other, {12, 12, 2026}, "", "", {}, 500, 500, {}});
    EXPECT_EQ(reg.IssueReceipt(next.id, {12, 12, 2026}).number, all.back() + 1);
    reg.Restore(*deleted);
    EXPECT_EQ(reg.ReceiptsOf(paid.id), kept);
    EXPECT_EQ(reg.IssueReceipt(next.id, {12, 12, 2026}).number, all.back() + 2);
}

TYPED_TEST(RegisterTest, AFamilyLinkReadsBothWaysAndIsRefusedWhenItCannotBe) {
    ClientRegister& reg = this->m_register;
    const StoredClient father = reg.Append(Client(1, "MOHAN"));
    const StoredClient son = reg.Append(Client(2, "ROHAN"));
    const StoredClient wife = reg.Append(Client(3, "SITA"));
    const StoredClient daughter = reg.Append(Client(4, "GITA"));
    reg.Link({son.id, father.id, Relation::Child}); // Rohan is Mohan's child
    reg.Link({father.id, wife.id, Relation::Spouse});
    reg.Link({wife.id, daughter.id, Relation::Parent}); // Sita is Gita's parent
    reg.Link({daughter.id, son.id, Relation::Sibling});
    const auto relations = [&](ClientRegister& from, long long id) {
        std::vector<std::pair<std::string, Relation>> seen;
        for (const Relative& relative : from.RelativesOf(id)) {
            seen.emplace_back(relative.client.record.name, relative.relation);
        }
        return seen;
    };
    using Seen = std::vector<std::pair<std::string, Relation>>;
    auto other = this->Open();
    EXPECT_EQ(relations(*other, father.id),
              (Seen{{"ROHAN", Relation::Child}, {"SITA", Relation::Spouse}}));
    EXPECT_EQ(relations(*other, son.id),
              (Seen{{"MOHAN", Relation::Parent}, {"GITA", Relation::Sibling}}));
    EXPECT_EQ(relations(*other, wife.id),
              (Seen{{"MOHAN", Relation::Spouse}, {"GITA", Relation::Child}}));
    EXPECT_EQ(relations(*other, daughter.id),
              (Seen{{"SITA", Relation::Parent}, {"ROHAN", Relation::Sibling}}));

    const std::vector<std::pair<const char*, FamilyLink>> refused = {
        {"a client with itself", {son.id, son.id, Relation::Sibling}},
        {"a pair linked already", {son.id, father.id, Relation::Sibling}},
        {"a pair linked already, the other way", {father.id, son.id, Relation::Parent}},
        {"an unknown client", {son.id, daughter.id + 100, Relation::Spouse}},
        {"an unknown relative", {daughter.id + 100, son.id, Relation::Spouse}},
    };
    for (const auto& [what, link] : refused) {
        EXPECT_THROW(reg.Link(link), IoError) << what;
    }
    EXPECT_EQ(relations(reg, son.id),
              (Seen{{"MOHAN", Relation::Parent}, {"GITA", Relation::Sibling}}));

    // Unlinked from either end.
    EXPECT_TRUE(reg.Unlink(father.id, son.id));
    EXPECT_FALSE(reg.Unlink(son.id, father.id));
    EXPECT_EQ(relations(*other, son.id), (Seen{{"GITA", Relation::Sibling}}));
    reg.Link({father.id, son.id, Relation::Parent});
    EXPECT_EQ(relations(reg, son.id),
              (Seen{{"GITA", Relation::Sibling}, {"MOHAN", Relation::Parent}}));
}

TYPED_TEST(RegisterTest, ADeleteTakesTheClientsOwnDataAndItsUndoPutsItAllBack) {
    ClientRegister& reg = this->m_register;
    const StoredClient ram = reg.Append(CardClient(1, "RAM"));
    const StoredClient father = reg.Append(Client(2, "MOHAN"));
    const StoredClient wife = reg.Append(Client(3, "SITA"));
    reg.Link({ram.id, father.id, Relation::Child});
    reg.Link({wife.id, ram.id, Relation::Spouse});
    const Consultation first = reg.AddConsultation({0,
                                                    ram.id,
                                                    {1, 12, 2026},
                                                    "first",
                                                    "RAAM",
                                                    Date{1, 12, 2026},
                                                    1000,
                                                    400,
                                                    Date{1, 1, 2027}});
    reg.AddPayment({first.id, {5, 12, 2026}, 100});
    const FeeReceipt receipt = reg.IssueReceipt(first.id, {5, 12, 2026});
    const Consultation second =
        reg.AddConsultation({0, ram.id, {8, 12, 2026}, "second", "", {}, 700, 0, {}});
    const HandedDocument document = reg.RecordHandedDocument(
        {0, ram.id, "Personal report", {1, 12, 2026}, Language::English, true});
    const Consultation fathers =
        reg.AddConsultation({0, father.id, {2, 12, 2026}, "his", "", {}, 300, 0, {}});

    const auto before = [&] {
        return std::make_tuple(reg.FindById(ram.id), reg.ConsultationsOf(ram.id),
                               reg.PaymentsOf(first.id), reg.ReceiptsOf(first.id),
                               reg.DocumentsOf(ram.id), reg.RelativesOf(ram.id).size(),
                               reg.RelativesOf(father.id).size(), reg.RelativesOf(wife.id).size());
    };
    const auto held = before();
    const std::optional<StoredClient> deleted = reg.Delete(ram.id);
    ASSERT_TRUE(deleted);
    EXPECT_EQ(*deleted, reg.Restore(*deleted) /* the client as stored */);
    EXPECT_EQ(before(), held);

    // Deleted again: its data is gone, other clients' stays.
    const std::optional<StoredClient> again = reg.Delete(ram.id);
    ASSERT_TRUE(again && again->deletedWith);
    EXPECT_FALSE(reg.FindConsultation(first.id));
    EXPECT_FALSE(reg.FindConsultation(second.id));
    EXPECT_TRUE(reg.ConsultationsOf(ram.id).empty());
    EXPECT_TRUE(reg.PaymentsOf(first.id).empty());
    EXPECT_TRUE(reg.ReceiptsOf(first.id).empty());
    EXPECT_TRUE(reg.DocumentsOf(ram.id).empty());
    EXPECT_TRUE(reg.RelativesOf(father.id).empty());
    EXPECT_TRUE(reg.RelativesOf(wife.id).empty());
    EXPECT_EQ(reg.ConsultationsOf(father.id), std::vector<Consultation>{fathers});
    EXPECT_EQ(reg.Due({1, 1, 2027}, {1, 1, 2027}).followUps.size(), 0u);
    // A relative deleted meanwhile is not linked again; the rest comes back whole, under the
    // same ids and the same receipt number.
    ASSERT_TRUE(reg.Delete(wife.id));
    const StoredClient restored = this->Open()->Restore(*again);
    EXPECT_EQ(restored, ram);
    EXPECT_EQ(reg.ConsultationsOf(ram.id),
              (std::vector<Consultation>{second, reg.FindConsultation(first.id).value()}));
    EXPECT_EQ(reg.FindConsultation(first.id)->paid, 500);
    EXPECT_EQ(reg.ReceiptsOf(first.id), std::vector<FeeReceipt>{receipt});
    EXPECT_EQ(reg.DocumentsOf(ram.id), std::vector<HandedDocument>{document});
    ASSERT_EQ(reg.RelativesOf(ram.id).size(), 1u);
    EXPECT_EQ(reg.RelativesOf(ram.id)[0].relation, Relation::Parent);
    EXPECT_EQ(reg.RelativesOf(father.id)[0].relation, Relation::Child);

    // A delete by number takes the same with it.
    const std::vector<StoredClient> byRef = reg.DeleteByRef(1);
    ASSERT_EQ(byRef.size(), 1u);
    ASSERT_TRUE(byRef[0].deletedWith);
    EXPECT_EQ(byRef[0].deletedWith->consultations.size(), 2u);
    EXPECT_FALSE(reg.FindConsultation(first.id));
}

TYPED_TEST(RegisterTest, DueListsBirthdaysFollowUpsAndWhatIsOwed) {
    ClientRegister& reg = this->m_register;
    const StoredClient yearEnd = reg.Append(Client(1, "DECEMBER", {31, 12, 1980}));
    const StoredClient newYear = reg.Append(Client(2, "JANUARY", {1, 1, 1990}));
    const StoredClient leapDay = reg.Append(Client(3, "LEAP", {29, 2, 1988}));
    const StoredClient dayBefore = reg.Append(Client(4, "EVE", {28, 2, 1970}));
    const StoredClient summer = reg.Append(Client(5, "JUNE", {15, 6, 1975}));
    const StoredClient alsoNewYear = reg.Append(Client(6, "ALSO", {1, 1, 2001}));
    using Day = std::pair<std::string, Date>;
    const auto birthdays = [&](const Date& from, const Date& to) {
        std::vector<Day> days;
        for (const DueList::Birthday& birthday : this->Open()->Due(from, to).birthdays) {
            days.emplace_back(birthday.client.record.name, birthday.date);
        }
        return days;
    };
    // Across the year's end, by date, then in stored order.
    EXPECT_EQ(birthdays({28, 12, 2026}, {3, 1, 2027}),
              (std::vector<Day>{{"DECEMBER", {31, 12, 2026}},
                                {"JANUARY", {1, 1, 2027}},
                                {"ALSO", {1, 1, 2027}}}));
    // 29/02 falls on 28/02 in a year without it, and on itself in a leap year.
    EXPECT_EQ(birthdays({27, 2, 2027}, {1, 3, 2027}),
              (std::vector<Day>{{"LEAP", {28, 2, 2027}}, {"EVE", {28, 2, 2027}}}));
    EXPECT_EQ(birthdays({27, 2, 2028}, {1, 3, 2028}),
              (std::vector<Day>{{"EVE", {28, 2, 2028}}, {"LEAP", {29, 2, 2028}}}));
    EXPECT_EQ(birthdays({1, 3, 2027}, {14, 6, 2027}), std::vector<Day>{});
    EXPECT_EQ(birthdays({15, 6, 2027}, {15, 6, 2027}), (std::vector<Day>{{"JUNE", {15, 6, 2027}}}));
    EXPECT_EQ(birthdays({2, 1, 2027}, {1, 1, 2027}), std::vector<Day>{}); // no days at all

    const auto consult = [&](const StoredClient& client, Paise fee, Paise paid,
                             std::optional<Date> followUp) {
        return reg.AddConsultation({0, client.id, {1, 12, 2026}, "", "", {}, fee, paid, followUp});
    };
    const Consultation a = consult(summer, 1000, 1000, Date{20, 12, 2026});
    const Consultation b = consult(yearEnd, 1000, 250, Date{18, 12, 2026});
    consult(yearEnd, 500, 0, std::nullopt);
    consult(newYear, 300, 300, Date{25, 12, 2026}); // after the range
    consult(leapDay, 100, 100, Date{17, 12, 2026}); // before it
    const Consultation c = consult(dayBefore, 200, 0, Date{20, 12, 2026});
    const DueList due = this->Open()->Due({18, 12, 2026}, {24, 12, 2026});
    std::vector<std::tuple<std::string, Date, long long>> followUps;
    for (const DueList::FollowUp& f : due.followUps) {
        followUps.emplace_back(f.client.record.name, f.date, f.consultationId);
    }
    EXPECT_EQ(followUps, (std::vector<std::tuple<std::string, Date, long long>>{
                             {"DECEMBER", {18, 12, 2026}, b.id},
                             {"EVE", {20, 12, 2026}, c.id},
                             {"JUNE", {20, 12, 2026}, a.id}}));
    // Owed over every consultation, whatever its date, in stored order.
    std::vector<std::pair<std::string, Paise>> unpaid;
    for (const DueList::Unpaid& u : due.unpaid) {
        unpaid.emplace_back(u.client.record.name, u.owed);
    }
    EXPECT_EQ(unpaid,
              (std::vector<std::pair<std::string, Paise>>{{"DECEMBER", 1250}, {"EVE", 200}}));
    reg.AddPayment({c.id, {21, 12, 2026}, 200});
    EXPECT_EQ(reg.Due({18, 12, 2026}, {18, 12, 2026}).unpaid.size(), 1u);
    EXPECT_EQ(due.unpaid[0].client, yearEnd); // the whole client, for its card
}

// Something of every kind of data a register keeps. A new kind adds its own here, so that
// the copy below (migrate, the backup of a server register) is shown to carry it.
RegisterContents SomethingOfEveryKind() {
    RegisterContents contents;
    contents.clients = {Client(4, "RAM KUMAR"), Client(9, "SITA DEVI", {31, 1, 1980}),
                        Client(4, "MOHAN")};
    contents.clients[1].phone = "+91 98100 12345";
    contents.clients[1].email = "sita@example.in";
    contents.clients[1].language = Language::Hindi;
    contents.clients[1].notes = "पहली बार";
    contents.clients[1].nameDevanagari = "सीता देवी";
    // Clients and consultations by their index; ids are the register's own.
    contents.consultations = {
        {0, 0, {1, 12, 2026}, "first", "RAAM", Date{1, 12, 2026}, 150000, 50000, Date{1, 1, 2027}},
        {0, 0, {9, 12, 2026}, "second", "", {}, 20000, 0, {}},
        {0, 1, {3, 12, 2026}, "सलाह", "", {}, 10000, 10000, {}}};
    contents.payments = {
        {0, {1, 12, 2026}, 20000}, {0, {5, 12, 2026}, 30000}, {2, {3, 12, 2026}, 10000}};
    contents.receipts = {{7, 0, {5, 12, 2026}, 50000}, {12, 2, {3, 12, 2026}, 10000}};
    contents.documents = {{0, 1, "Personal report", {3, 12, 2026}, Language::Hindi, true},
                          {0, 1, "Birthday letter", {4, 12, 2026}, Language::English, false}};
    contents.links = {{1, 0, Relation::Spouse}, {2, 0, Relation::Child}};
    contents.letterhead = {"SHRI NUMEROLOGY", "12 MALL ROAD", "AGRA", "PHONE 1", "F1", "F2"};
    contents.edits = {{"Gn1.TXT", "GN13E", {"Edited", "", "lines"}, "2026-01-02 03:04:05"},
                      {"Gn1.TXT", "GN14E", {"Other"}, "2026-02-03 04:05:06"}};
    return contents;
}

TYPED_TEST(RegisterTest, EveryKindOfDataIsCopiedWholeIntoAnEmptyRegisterOfEitherKind) {
    ClientRegister& source = this->m_register;
    source.FillEmpty(SomethingOfEveryKind());
    const RegisterContents held = ReadContents(source);
    EXPECT_EQ(held, SomethingOfEveryKind());
    FileBackend file;
    ServerBackend server;
    for (const std::string& location : {file.Location(), server.Location()}) {
        SCOPED_TRACE(location);
        const auto target = OpenRegister(location, kCreate, std::string(kClientStoreKey));
        target->FillEmpty(held);
        EXPECT_EQ(ReadContents(*target), held);
        // A register that holds anything is refused, and left as it was.
        EXPECT_THROW(target->FillEmpty(held), IoError);
        EXPECT_EQ(ReadContents(*target), held);
        // Receipt numbers go on from the highest one copied.
        const long long consultation =
            target->ConsultationsOf(target->Find(ClientFilter::All())[1].id).at(0).id;
        EXPECT_EQ(target->IssueReceipt(consultation, {6, 12, 2026}).number, 13);
    }
}

// The server register alone ------------------------------------------------------------

TEST(ServerRegister, AnotherDesksChangeIsAnnouncedToAWatch) {
    PgCluster& cluster = SharedPgCluster();
    const std::string address = cluster.SocketAddress(cluster.NewDatabase());
    PgRegister desk(address);
    const auto watch = desk.WatchChanges();
    ASSERT_TRUE(watch);
    EXPECT_FALSE(watch->WaitForChange(std::chrono::milliseconds(50)));
    PgRegister other(address);
    other.AppendWithNextNumber(Client(0, "NEW"));
    EXPECT_TRUE(watch->WaitForChange(std::chrono::seconds(5)));
    EXPECT_FALSE(watch->WaitForChange(std::chrono::milliseconds(50)));
    other.WriteLetterhead({"H", "", "", "", "", ""});
    EXPECT_TRUE(watch->WaitForChange(std::chrono::seconds(5)));
}

TEST(ServerRegister, ARegisterOfANewerProgramIsRefused) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    const std::string address = cluster.SocketAddress(database);
    { PgRegister made(address); }
    cluster.AsSuperuser(database, "UPDATE ori9_schema SET version = 99");
    try {
        PgRegister refused(address);
        FAIL() << "opened";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::NewerVersion);
        EXPECT_NE(std::string(error.what()).find("newer version"), std::string::npos);
        EXPECT_NE(std::string(error.what()).find(database), std::string::npos);
    }
}

TEST(ServerRegister, ARegisterOfTheFirstVersionGainsTheNewIndexAndKeepsEveryClient) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    const std::string address = cluster.SocketAddress(database);
    {
        PgRegister made(address);
        made.Append(Client(1, "RAM"));
        made.Append(Client(2, "RAJESH"));
        made.Append(Client(3, "SITA"));
    }
    // The first version's name index held the key and the id only.
    cluster.AsSuperuser(database, "DROP INDEX ori9_clients_name; CREATE INDEX ori9_clients_name "
                                  "ON ori9_clients (name_key, id); UPDATE ori9_schema SET "
                                  "version = 1");
    PgRegister opened(address);
    EXPECT_EQ(Names(opened.Find(ClientFilter::All())),
              (std::vector<std::string>{"RAM", "RAJESH", "SITA"}));
    EXPECT_EQ(Names(opened.Find(ClientFilter::NamePrefix("RA"), 0, 30)),
              (std::vector<std::string>{"RAM", "RAJESH"}));
    PgConnection look{PgAddress(address)};
    EXPECT_EQ(look.Execute("SELECT max(version) FROM ori9_schema").Int64(0, 0),
              PgRegister::kSchemaVersion);
    EXPECT_NE(look.Execute("SELECT indexdef FROM pg_indexes WHERE indexname = "
                           "'ori9_clients_name'")
                  .Text(0, 0)
                  .find("INCLUDE (ref_no, m_name"),
              std::string::npos);
}

TEST(ServerRegister, ARegisterOfTheThirdVersionGainsTheBrandAndKeepsItsLetterhead) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    const std::string address = cluster.SocketAddress(database);
    const Letterhead lines{"SHARMA", "4 MG ROAD", "SHIMLA", "PHONE", "F1", "F2"};
    {
        PgRegister made(address);
        made.WriteLetterhead(lines);
    }
    // The third version's letterhead had its six lines only.
    cluster.AsSuperuser(database, "ALTER TABLE ori9_letterhead DROP COLUMN brand; UPDATE "
                                  "ori9_schema SET version = 3");
    PgRegister opened(address);
    EXPECT_EQ(opened.Read(), lines);
    Letterhead branded = lines;
    branded.logo = TinyPng();
    branded.noticeShown = false;
    opened.WriteLetterhead(branded);
    EXPECT_EQ(PgRegister(address).Read(), branded);
}

TEST(ServerRegister, AStatementPlannedForItsValuesLeavesTheConnectionAsItWas) {
    PgCluster& cluster = SharedPgCluster();
    PgConnection connection{PgAddress(cluster.SocketAddress(cluster.NewDatabase()))};
    connection.KeepPlans();
    EXPECT_EQ(connection.RunPlannedForValues("SELECT $1::int + 1", {"41"}).Text(0, 0), "42");
    try {
        connection.RunPlannedForValues("SELECT 1 / $1::int", {"0"});
        FAIL() << "divided by zero";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::Failed);
        EXPECT_NE(std::string(error.what()).find("division by zero"), std::string::npos);
    }
    EXPECT_EQ(connection.Execute("SHOW plan_cache_mode").Text(0, 0), "force_generic_plan");
    EXPECT_EQ(connection.RunPlannedForValues("SELECT $1::text", {"again"}).Text(0, 0), "again");
}

TEST(ServerRegister, AnEmptyDatabaseOpenedForReadingIsReportedAndLeftEmpty) {
    PgCluster& cluster = SharedPgCluster();
    const std::string address = cluster.SocketAddress(cluster.NewDatabase());
    try {
        PgRegister reading(address, RegisterOpening::ExistingOnly);
        FAIL() << "opened";
    } catch (const IoError& error) {
        EXPECT_EQ(error.kind(), IoError::Kind::Missing);
    }
    PgRegister made(address, RegisterOpening::CreateWhenMissing);
    EXPECT_NO_THROW(PgRegister(address, RegisterOpening::ExistingOnly));
}

TEST(ServerRegister, AnAddressHoldingAPasswordIsRefusedWithoutRepeatingIt) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    const std::string port = std::to_string(cluster.port());
    for (const std::string& address : std::vector<std::string>{
             "postgresql://ori9desk:Sw0rdfish@127.0.0.1:" + port + "/" + database,
             "host=127.0.0.1 port=" + port + " dbname=" + database + " password=Sw0rdfish",
             "postgresql://127.0.0.1:" + port + "/" + database + "?password=Sw0rdfish",
             "host=127.0.0.1 password='Sw0rdfish"}) {
        try {
            OpenRegister(address, kCreate, "");
            ADD_FAILURE() << "opened " << address;
        } catch (const IoError& error) {
            EXPECT_EQ(std::string(error.what()).find("Sw0rdfish"), std::string::npos)
                << error.what();
            EXPECT_EQ(error.where().find("Sw0rdfish"), std::string::npos);
        }
    }
}

struct AddressCase {
    const char* location;
    bool server;
};

TEST(RegisterOpening, TellsServerAddressesFromFiles) {
    const AddressCase cases[] = {
        {"postgresql://desk@db.example/practice", true},
        {"postgres://db/practice", true},
        {"host=db dbname=practice", true},
        {"service=practice", true},
        {"/home/desk/Data/Base", false},
        {"Data/Base", false},
        {"postgresql", false},
    };
    for (const AddressCase& c : cases) {
        EXPECT_EQ(IsServerAddress(c.location), c.server) << c.location;
    }
}

TEST(ServerRegister, DescribeNamesTheServerWithoutAPassword) {
    EXPECT_EQ(PgAddress("postgresql://desk@db.example:5433/practice?sslmode=require").Describe(),
              "postgresql://desk@db.example:5433/practice?sslmode=require");
    EXPECT_EQ(PgAddress("host=/run/pg port=5432 dbname=practice user=desk").Describe(),
              "postgresql://desk@/practice?host=/run/pg&port=5432");
}

} // namespace
} // namespace ori9
