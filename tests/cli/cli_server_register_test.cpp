// ori9-cli on a register kept by a PostgreSQL server (a throw-away server this test program
// starts): the store commands, the printouts, migrate, and what the operator is told when
// the server cannot be used. The many-desk and kill cases run the real ori9-cli processes.
#include "store/client_store.h"
#include "store/pg/pg_register.h"
#include "store/register_contents.h"
#include "store/sqlite_db.h"
#include "store/store_files.h"
#include "support/child_program.h"
#include "support/cli_run.h"
#include "support/pg_cluster.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <thread>

namespace ori9 {
namespace {

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs the real ori9-cli through the shell; its exit code, stdout and stderr.
CliRun RunProgram(const std::string& arguments, const TempFolder& folder,
                  const std::string& environment = "") {
    const std::string command = environment + " '" ORI9_BIN_DIR "/ori9-cli' " + arguments + " >'" +
                                (folder / "out").string() + "' 2>'" + (folder / "err").string() +
                                "' </dev/null";
    const int status = std::system(command.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status),
            ReadFile(folder / "out"), ReadFile(folder / "err")};
}

std::string Quoted(const std::string& text) {
    return "'" + text + "'";
}

std::string NewRegister() {
    PgCluster& cluster = SharedPgCluster();
    return cluster.SocketAddress(cluster.NewDatabase());
}

CliRun Cli(std::vector<std::string> args, const std::string& store) {
    args.push_back("--store");
    args.push_back(store);
    return RunCliWith(args, ShippedContext());
}

nlohmann::json Json(const CliRun& run) {
    return nlohmann::json::parse(run.out);
}

TEST(CliServerRegister, TheStoreCommandsWorkOnAServerRegister) {
    const std::string store = NewRegister();
    const std::vector<std::string> add = {"clients", "add",     "--dob",  "05/08/1975",
                                          "--add1",  "12 MALL", "--add3", "AGRA"};
    auto with = [&](std::vector<std::string> more) {
        std::vector<std::string> args = add;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    };
    CliRun run = Cli(with({"--name", "ram kumar"}), store);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Json(run)["ref_no"], 1);
    EXPECT_EQ(Json(Cli(with({"--name", "100% O'NEIL"}), store))["ref_no"], 2);
    EXPECT_EQ(Json(Cli(with({"--name", "SITA", "--ref", "77"}), store))["ref_no"], 77);
    EXPECT_EQ(Json(Cli({"clients", "next-ref"}, store))["ref_no"], 78);

    const auto names = [&](std::vector<std::string> filter) {
        std::vector<std::string> args = {"clients", "list"};
        args.insert(args.end(), filter.begin(), filter.end());
        const CliRun list = Cli(args, store);
        EXPECT_EQ(list.code, 0) << list.err;
        std::vector<std::string> found;
        const nlohmann::json listed = Json(list);
        for (const auto& client : listed["clients"]) {
            found.push_back(client["name"]);
        }
        return found;
    };
    EXPECT_EQ(names({}), (std::vector<std::string>{"RAM KUMAR", "100% O'NEIL", "SITA"}));
    EXPECT_EQ(names({"--name", "100%"}), (std::vector<std::string>{"100% O'NEIL"}));
    EXPECT_EQ(names({"--name", "%"}), (std::vector<std::string>{}));
    EXPECT_EQ(names({"--ref", "7"}), (std::vector<std::string>{"SITA"}));
    EXPECT_EQ(names({"--month", "8"}).size(), 3u);

    run = Cli({"letterhead", "--set", "HEADER=SHRI NUMEROLOGY", "--set", "H1=12 MALL ROAD"}, store);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Json(Cli({"letterhead"}, store))["HEADER"], "SHRI NUMEROLOGY");

    run = Cli({"clients", "check"}, store);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Json(run)["integrity"], "ok");

    EXPECT_EQ(Json(Cli({"clients", "delete", "--ref", "2"}, store))["deleted"], true);
    EXPECT_EQ(names({}), (std::vector<std::string>{"RAM KUMAR", "SITA"}));

    // Edited readings are kept by the server register too.
    const TempFolder folder;
    folder.Write("reading.txt", "My own line\n");
    run = Cli({"texts", "set", "Gn1.TXT", "GN13E", "--from", (folder / "reading.txt").string()},
              store);
    ASSERT_EQ(run.code, 0) << run.err;
    run = Cli({"texts", "show", "Gn1.TXT", "GN13E"}, store);
    EXPECT_EQ(Json(run)["lines"], nlohmann::json::array({"My own line"}));
    EXPECT_EQ(Json(run)["edited"], true);
}

// An import never leaves a number held twice on the server either, and a delete by number
// names the client it deleted, or refuses a number held twice and lists its clients.
TEST(CliServerRegister, ImportsKeepNumbersApartAndDeletesNameTheirClient) {
    const std::string store = NewRegister();
    const auto add = [&](const std::string& name, const std::string& ref) {
        return Cli({"clients", "add", "--name", name, "--dob", "05/08/1975", "--add1", "A",
                    "--add3", "B", "--ref", ref},
                   store);
    };
    ASSERT_EQ(add("RAM", "1").code, 0);
    ASSERT_EQ(add("SITA", "2").code, 0);
    const TempFolder folder;
    folder.Write("in.csv", "REF_NO,M_NAME,D_O_B,PRD_DATE,ADD1,ADD2,ADD3\r\n"
                           "3,gita,05/08/1975,13/12/2026,A,,B\r\n"
                           "2,MOHAN,05/08/1975,13/12/2026,A,,B\r\n");
    const std::string file = (folder / "in.csv").string();
    CliRun run = Cli({"clients", "import", file}, store);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "The file " + file +
                           " cannot be imported: line 3: REF_NO 2 is held by a client of the "
                           "register already (--renumber gives such rows new numbers)\n");
    EXPECT_EQ(Json(Cli({"clients", "list"}, store))["clients"].size(), 2u);

    run = Cli({"clients", "import", file, "--renumber"}, store);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Json(run), nlohmann::json::parse(R"({"count": 2, "renumbered": [
        {"line": 3, "old_ref_no": 2, "ref_no": 4}]})"));
    const nlohmann::json list = Json(Cli({"clients", "list"}, store));
    ASSERT_EQ(list["clients"].size(), 4u);
    EXPECT_EQ(list["clients"][2]["name"], "GITA");
    EXPECT_EQ(list["clients"][3]["ref_no"], 4);
    EXPECT_TRUE(Json(Cli({"clients", "check"}, store))["shared_numbers"].empty());

    run = Cli({"clients", "delete", "--ref", "4"}, store);
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Json(run)["name"], "MOHAN");
    EXPECT_EQ(Json(run)["ref_no"], 4);
    EXPECT_EQ(Json(run)["dob"], "05/08/1975");

    ASSERT_EQ(add("HARI", "1").code, 0); // a typed number may still be given twice
    run = Cli({"clients", "delete", "--ref", "1"}, store);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("held by 2 clients; none was deleted"), std::string::npos) << run.err;
    const nlohmann::json refused = Json(run);
    EXPECT_EQ(refused["deleted"], false);
    ASSERT_EQ(refused["clients"].size(), 2u);
    EXPECT_EQ(refused["clients"][0]["name"], "RAM");
    EXPECT_EQ(refused["clients"][1]["name"], "HARI");
    EXPECT_EQ(Json(Cli({"clients", "list"}, store))["clients"].size(), 4u);
}

TEST(CliServerRegister, TheFileCommandsRefuseAServerRegister) {
    const std::string store = NewRegister();
    for (const std::vector<std::string>& args :
         {std::vector<std::string>{"clients", "backup", "copy.db"},
          std::vector<std::string>{"store", "passphrase", "--remove"}}) {
        const CliRun run = Cli(args, store);
        EXPECT_EQ(run.code, 2) << args[0] << " " << args[1];
        EXPECT_NE(run.err.find("register file only"), std::string::npos) << run.err;
    }
}

TEST(CliServerRegister, APrintoutCarriesTheServerRegistersLetterheadAndClient) {
    const std::string store = NewRegister();
    const TempFolder folder;
    ASSERT_EQ(
        RunProgram("letterhead --set 'HEADER=SHRI GANESH NUMEROLOGY' --store " + Quoted(store),
                   folder)
            .code,
        0);
    ASSERT_EQ(RunProgram("clients add --name 'VIJAY MEHRA' --dob 03/12/1980 --add1 'FLAT 4' "
                         "--add3 PUNE --store " +
                             Quoted(store),
                         folder)
                  .code,
              0);
    const std::filesystem::path pdf = folder / "letter.pdf";
    const CliRun run = RunProgram("letters --ref 1 --today 13/12/2026 --pdf " +
                                      Quoted(pdf.string()) + " --store " + Quoted(store),
                                  folder);
    ASSERT_EQ(run.code, 0) << run.err;
    const std::string text = [&] {
        const std::string command = "pdftotext '" + pdf.string() + "' - 2>/dev/null";
        std::string out;
        FILE* pipe = popen(command.c_str(), "r");
        char buffer[4096];
        while (const std::size_t got = fread(buffer, 1, sizeof buffer, pipe)) {
            out.append(buffer, got);
        }
        pclose(pipe);
        return out;
    }();
    EXPECT_NE(text.find("SHRI GANESH NUMEROLOGY"), std::string::npos) << text;
    EXPECT_NE(text.find("VIJAY"), std::string::npos) << text;
}

// A desk whose role may not read the letterhead table: told, and the printout not made
// without it.
TEST(CliServerRegister, ALetterheadTheDeskMayNotReadStopsThePrintout) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    const std::string store = cluster.SocketAddress(database);
    const TempFolder folder;
    ASSERT_EQ(
        RunProgram("letterhead --set 'HEADER=SHRI GANESH NUMEROLOGY' --store " + Quoted(store),
                   folder)
            .code,
        0);
    cluster.AsSuperuser(database,
                        std::string("REVOKE ALL ON ori9_letterhead FROM ") + PgCluster::kDeskRole);
    const std::filesystem::path pdf = folder / "report.pdf";
    for (const std::string& command :
         {std::string("letterhead"),
          "print --name RAM --dob 05/08/1975 --select Lucky --pdf " + Quoted(pdf.string())}) {
        const CliRun run = RunProgram(command + " --store " + Quoted(store), folder);
        EXPECT_EQ(run.code, 2) << command << ": " << run.out;
        EXPECT_NE(run.err.find("The letterhead cannot be read"), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("permission denied"), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(pdf));
}

// What the operator is told when the server cannot be used: exit 2, a message naming the
// server, never a password.
TEST(CliServerRegister, AServerThatCannotBeUsedIsToldWithoutAPassword) {
    PgCluster& cluster = SharedPgCluster();
    const std::string database = cluster.NewDatabase();
    const TempFolder folder;
    const std::string tcp = cluster.TcpAddress(database);
    {
        // The right password over TCP opens it.
        const CliRun run =
            RunProgram("clients add --name RAM --dob 05/08/1975 --add1 A --add3 B "
                       "--store " +
                           Quoted(tcp),
                       folder, "PGPASSWORD=" + std::string(PgCluster::kDeskPassword));
        ASSERT_EQ(run.code, 0) << run.err;
    }
    const struct {
        std::string address;
        std::string environment;
        std::string says;
    } cases[] = {
        {tcp, "PGPASSWORD=Wr0ngHorse", "refused the password"},
        {tcp, "PGPASSWORD=", "refused the password"},
        {tcp + "?sslmode=require", "PGPASSWORD=" + std::string(PgCluster::kDeskPassword), "SSL"},
        {"postgresql://ori9desk:Wr0ngHorse@127.0.0.1:" + std::to_string(cluster.port()) + "/" +
             database,
         "", "holds a password"},
        {"host=127.0.0.1 port=" + std::to_string(FreeLocalPort()) + " dbname=" + database,
         "PGPASSWORD=Wr0ngHorse", "cannot be reached"},
    };
    for (const auto& c : cases) {
        const CliRun run =
            RunProgram("clients list --store " + Quoted(c.address), folder, c.environment);
        EXPECT_EQ(run.code, 2) << c.address << ": " << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << c.address << ": " << run.err;
        EXPECT_NE(run.err.find(database), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Wr0ngHorse"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find(PgCluster::kDeskPassword), std::string::npos) << run.err;
        EXPECT_EQ(run.out, "");
    }
}

TEST(CliServerRegister, AServerThatIsDownOrSilentIsToldWithinSeconds) {
    PgCluster down; // a server of its own, stopped below
    const std::string address = down.SocketAddress(down.NewDatabase());
    down.Stop();
    // A port that takes connections but never answers.
    const int silent = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in at{};
    at.sin_family = AF_INET;
    at.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof at;
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&at), sizeof at), 0);
    ASSERT_EQ(listen(silent, 8), 0);
    ASSERT_EQ(getsockname(silent, reinterpret_cast<sockaddr*>(&at), &length), 0);
    const std::string silentAddress =
        "postgresql://ori9desk@127.0.0.1:" + std::to_string(ntohs(at.sin_port)) + "/practice";
    const TempFolder folder;
    for (const std::string& store : {address, silentAddress}) {
        const auto start = std::chrono::steady_clock::now();
        const CliRun run = RunProgram("clients add --name RAM --dob 05/08/1975 --add1 A "
                                      "--add3 B --store " +
                                          Quoted(store),
                                      folder);
        const auto took = std::chrono::steady_clock::now() - start;
        EXPECT_EQ(run.code, 2) << run.err;
        EXPECT_NE(run.err.find("cannot be reached"), std::string::npos) << run.err;
        EXPECT_LT(took, std::chrono::seconds(15)) << store;
    }
    close(silent);
}

// Eight desks adding at once, each with ori9-cli 25 times.
TEST(CliServerRegister, DesksAddingAtOnceGetNumbersOfTheirOwn) {
    const std::string store = NewRegister();
    const TempFolder folder;
    folder.Write("desks.sh",
                 "for desk in 1 2 3 4 5 6 7 8; do\n"
                 "  ( for i in $(seq 25); do\n"
                 "      \"$1\" clients add --name \"DESK $desk\" --dob 05/08/1975 --add1 A "
                 "--add3 B --store \"$2\" >>\"$3/acks.$desk\" 2>>\"$3/errors\"\n"
                 "    done ) &\n"
                 "done\n"
                 "wait\n");
    const std::string command = "bash " + Quoted((folder / "desks.sh").string()) +
                                " " ORI9_BIN_DIR "/ori9-cli " + Quoted(store) + " " +
                                Quoted(folder.path().string());
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::set<long long> acknowledged;
    int acks = 0;
    for (int desk = 1; desk <= 8; ++desk) {
        std::ifstream in(folder.path() / ("acks." + std::to_string(desk)));
        for (std::string line; std::getline(in, line);) {
            acknowledged.insert(nlohmann::json::parse(line)["ref_no"].get<long long>());
            ++acks;
        }
    }
    EXPECT_EQ(acks, 200) << ReadFile(folder / "errors");
    EXPECT_EQ(acknowledged.size(), 200u); // no number given twice
    PgRegister reg(store);
    const auto stored = reg.Find(ClientFilter::All());
    ASSERT_EQ(stored.size(), 200u);
    std::set<long long> storedRefs;
    for (const StoredClient& client : stored) {
        storedRefs.insert(client.record.refNo);
    }
    EXPECT_EQ(storedRefs, acknowledged);
    EXPECT_EQ(*storedRefs.begin(), 1);
    EXPECT_EQ(*storedRefs.rbegin(), 200);
}

// ori9-cli processes adding in a loop are killed with SIGKILL: every add they reported is
// there, and no record is half stored.
TEST(CliServerRegister, AddsKilledMidwayLeaveWholeRecordsOnly) {
    const std::string store = NewRegister();
    const TempFolder folder;
    folder.Write("adds.sh", "for desk in 1 2 3; do\n"
                            "  ( while true; do\n"
                            "      \"$1\" clients add --name \"KILLED $desk\" --dob 05/08/1975 "
                            "--add1 'HOUSE 1' --add2 'LANE 2' --add3 CITY --store \"$2\" "
                            ">>\"$3/acks\" 2>/dev/null || exit\n"
                            "    done ) &\n"
                            "done\n"
                            "wait\n");
    const std::string script = (folder / "adds.sh").string();
    const std::string folderPath = folder.path().string();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        setpgid(0, 0);
        execl("/bin/bash", "bash", script.c_str(), ORI9_BIN_DIR "/ori9-cli", store.c_str(),
              folderPath.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    setpgid(child, child);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    kill(-child, SIGKILL);
    waitpid(child, nullptr, 0);
    std::this_thread::sleep_for(std::chrono::milliseconds(300)); // the killed ones' sessions end

    std::set<long long> acknowledged;
    std::ifstream in(folder / "acks");
    for (std::string line; std::getline(in, line);) {
        // The last line may be cut by the kill; a whole one is an add that was reported.
        try {
            acknowledged.insert(nlohmann::json::parse(line)["ref_no"].get<long long>());
        } catch (const nlohmann::json::exception&) {
        }
    }
    EXPECT_GT(acknowledged.size(), 3u);
    PgRegister reg(store);
    std::set<long long> stored;
    for (const StoredClient& client : reg.Find(ClientFilter::All())) {
        stored.insert(client.record.refNo);
        EXPECT_TRUE(client.record.name.starts_with("KILLED ")) << client.record.name;
        EXPECT_EQ(client.record.add1, "HOUSE 1");
        EXPECT_EQ(client.record.add2, "LANE 2");
        EXPECT_EQ(client.record.add3, "CITY");
        EXPECT_EQ(client.record.dob, (Date{5, 8, 1975}));
    }
    for (const long long ref : acknowledged) {
        EXPECT_TRUE(stored.contains(ref)) << ref;
    }
    EXPECT_EQ(reg.Check().sharedNumbers.size(), 0u);
}

// migrate ------------------------------------------------------------------------------

std::vector<ClientRecord> SampleClients() {
    return {{12, "RAM KUMAR", {5, 8, 1975}, {1, 2, 2026}, "14 गांधी नगर", "पहली मंज़िल", "आगरा"},
            {3,
             "SITA \xC9 100%",
             {31, 12, 1968},
             {2, 2, 2026},
             "B \"1\"",
             "B2\\",
             "PUNE",
             "\xE0\xA4\xB8\xE0\xA5\x80\xE0\xA4\xA4\xE0\xA4\xBE"},
            {3, "O'NEIL", {1, 1, 2000}, {3, 2, 2026}, "C1", "C2", "DELHI"},
            {999999999, "LAST", {29, 2, 1996}, {4, 2, 2026}, "D1", "", "GOA"}};
}

const Letterhead kLetterhead{
    "SHRI É NUMEROLOGY", "12 MALL ROAD", "श्री गणेश ज्योतिष", "H3", "F1", "शुभ"};
const std::vector<ReadingEdit> kEdits = {
    {"Gn1.TXT", "GN13E", {"Line one", "", "\xE0\xA4\x85"}, "2026-01-02 03:04:05"},
    {"Gn1.TXT", "GN14E", {"Other"}, "2026-02-03 04:05:06"}};

std::vector<ClientRecord> Records(ClientRegister& reg) {
    std::vector<ClientRecord> records;
    for (const StoredClient& client : reg.Find(ClientFilter::All())) {
        records.push_back(client.record);
    }
    return records;
}

TEST(CliServerMigrate, AFolderGoesIntoAnEmptyServerRegisterExactlyAndBack) {
    const TempFolder folder;
    {
        ClientStore file(folder / kClientStoreFileName);
        for (const ClientRecord& record : SampleClients()) {
            file.Append(record);
        }
        file.Delete(file.Find(ClientFilter::All())[1].id); // the order is kept, not the ids
        file.Append(SampleClients()[1]);
        file.WriteLetterhead(kLetterhead);
        file.SaveReadingEdits(kEdits);
    }
    std::vector<ClientRecord> expected = SampleClients();
    std::rotate(expected.begin() + 1, expected.begin() + 2, expected.end());

    const std::string server = NewRegister();
    CliRun run =
        RunCliWith({"migrate", "--from", folder.path().string(), "--to", server}, ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Json(run)["clients"], 4);
    EXPECT_EQ(Json(run)["edited_readings"], 2);
    {
        PgRegister reg(server);
        EXPECT_EQ(Records(reg), expected);
        EXPECT_EQ(reg.Read(), kLetterhead);
        EXPECT_EQ(reg.ReadingEditList(), kEdits);
        EXPECT_EQ(reg.NextReferenceNumber(), 4); // the last stored is SITA's 3
    }

    // And back into a new folder, for a backup.
    const TempFolder back;
    run = RunCliWith({"migrate", "--from", server, "--to", back.path().string()}, ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    ClientStore copy(back / kClientStoreFileName, RegisterOpening::ExistingOnly);
    EXPECT_EQ(Records(copy), expected);
    EXPECT_EQ(copy.Read(), kLetterhead);
    EXPECT_EQ(copy.ReadingEditList(), kEdits);
    EXPECT_EQ(copy.IntegrityCheck(), "ok");
}

// The client cards, consultations with their payments and receipts, handed documents and
// family links go to the server and back as they were; receipt numbers go on from the last.
TEST(CliServerMigrate, CardsConsultationsAndFamiliesGoToTheServerAndBack) {
    const TempFolder folder;
    RegisterContents before;
    {
        ClientStore file(folder / kClientStoreFileName);
        std::vector<StoredClient> clients;
        for (ClientRecord record : SampleClients()) {
            record.phone = "+91 98100 " + std::to_string(record.refNo);
            record.email = "client@example.in";
            record.language = record.refNo == 3 ? Language::Hindi : Language::English;
            record.notes = "\u092a\u0938\u0902\u0926: mornings; \"quoted\" \\ back";
            clients.push_back(file.Append(record));
        }
        // A client deleted on the way: the ids that follow are not in a row.
        file.Delete(file.Append(SampleClients()[0]).id);
        const Consultation first = file.AddConsultation({0,
                                                         clients[1].id,
                                                         {2, 3, 2026},
                                                         "asked \u0935\u093f\u0935\u093e\u0939",
                                                         "SEETA",
                                                         Date{2, 3, 2026},
                                                         210050,
                                                         100000,
                                                         Date{2, 4, 2026}});
        file.AddPayment({first.id, {9, 3, 2026}, 50000});
        file.IssueReceipt(first.id, {9, 3, 2026});
        const Consultation second =
            file.AddConsultation({0, clients[0].id, {5, 3, 2026}, "", "", {}, 0, 0});
        file.AddConsultation({0, clients[1].id, {1, 1, 2026}, "earlier", "", {}, 5000, 5000});
        file.IssueReceipt(first.id, {10, 3, 2026});
        file.RecordHandedDocument(
            {0, clients[1].id, "Personal report", {2, 3, 2026}, Language::Hindi, true});
        file.Link({clients[2].id, clients[1].id, Relation::Child});
        file.Link({clients[0].id, clients[1].id, Relation::Spouse});
        EXPECT_EQ(second.fee, 0);
        before = ReadContents(file);
    }
    ASSERT_EQ(before.consultations.size(), 3u);
    ASSERT_EQ(before.receipts.size(), 2u);
    ASSERT_EQ(before.links.size(), 2u);

    const std::string server = NewRegister();
    CliRun run =
        RunCliWith({"migrate", "--from", folder.path().string(), "--to", server}, ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    {
        PgRegister reg(server);
        EXPECT_EQ(ReadContents(reg), before);
        const std::vector<StoredClient> clients = reg.Find(ClientFilter::All());
        // The links read both ways (SITA is O'NEIL's parent, O'NEIL her child).
        std::map<std::string, Relation> relatives;
        for (const Relative& relative : reg.RelativesOf(clients[1].id)) {
            relatives[relative.client.record.name] = relative.relation;
        }
        EXPECT_EQ(relatives, (std::map<std::string, Relation>{{"O'NEIL", Relation::Child},
                                                              {"RAM KUMAR", Relation::Spouse}}));
        ASSERT_EQ(reg.RelativesOf(clients[2].id).size(), 1u);
        EXPECT_EQ(reg.RelativesOf(clients[2].id)[0].relation, Relation::Parent);
        const long long owed = reg.ConsultationsOf(clients[1].id)[0].Owed();
        EXPECT_EQ(owed, 210050 - 150000);
        EXPECT_EQ(reg.IssueReceipt(reg.ConsultationsOf(clients[1].id)[0].id, {11, 3, 2026}).number,
                  3);
    }
    before = ReadContents(*std::make_unique<PgRegister>(server));

    const TempFolder back;
    run = RunCliWith({"migrate", "--from", server, "--to", back.path().string()}, ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    ClientStore copy(back / kClientStoreFileName, RegisterOpening::ExistingOnly);
    EXPECT_EQ(ReadContents(copy), before);
    EXPECT_EQ(copy.IntegrityCheck(), "ok");
}

// A folder not there yet is made, with the folders above it, each the owner's alone.
TEST(CliServerMigrate, IntoAFolderThatIsNotThereYet) {
    const std::string server = NewRegister();
    {
        PgRegister reg(server);
        for (const ClientRecord& record : SampleClients()) {
            reg.Append(record);
        }
    }
    const TempFolder folder;
    const std::filesystem::path made = folder / "backups";
    const CliRun run = RunCliWith({"migrate", "--from", server, "--to", (made / "monday").string()},
                                  ShippedContext());
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(Json(run)["to"], (made / "monday" / kClientStoreFileName).string());
    EXPECT_EQ(Json(run)["clients"], 4);
    for (const std::filesystem::path& each : {made, made / "monday"}) {
        EXPECT_EQ(std::filesystem::status(each).permissions(), std::filesystem::perms::owner_all)
            << each;
    }
    ClientStore copy(made / "monday" / kClientStoreFileName, RegisterOpening::ExistingOnly);
    EXPECT_EQ(Records(copy), SampleClients());
}

// A client as a file register from before every way in kept the same rules may hold it,
// written straight into its table.
void AppendAsOld(const std::filesystem::path& file, long long refNo, const std::string& name) {
    Database db = Database::Open(file, kClientStoreKey, Database::Mode::ReadWrite);
    Statement insert =
        db.Prepare("INSERT INTO data (REF_NO, M_NAME, D_O_B, PRD_DATE, ADD1, ADD2, "
                   "ADD3) VALUES (?1, ?2, '1975-08-05', '2026-12-13', 'A', '', 'B')");
    insert.Bind(1, refNo).Bind(2, name);
    insert.Step();
}

TEST(CliServerMigrate, AClientTheOtherRegisterWouldRefuseIsNamedAndNothingIsCopied) {
    const TempFolder folder;
    const std::filesystem::path base = folder / kClientStoreFileName;
    {
        ClientStore file(base);
        file.AppendAll(SampleClients());
    }
    AppendAsOld(base, 5, std::string("RAM\0KUMAR", 9));
    const std::string server = NewRegister();
    CliRun run =
        RunCliWith({"migrate", "--from", folder.path().string(), "--to", server}, ShippedContext());
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(run.err, "The client 5 RAM?KUMAR of " + base.string() +
                           " cannot be copied: M_NAME holds a control character (a line break, "
                           "tab, escape or the like). Nothing was copied: delete that client (and "
                           "save it again) first.\n");
    {
        PgRegister untouched(server);
        EXPECT_TRUE(Records(untouched).empty());
    }

    // A server register holding a terminal escape is not copied into a folder either.
    const std::string source = NewRegister();
    {
        PgRegister reg(source);
        reg.AppendAll(SampleClients());
    }
    PgConnection(PgAddress(source))
        .Execute("INSERT INTO ori9_clients (ref_no, m_name, d_o_b, prd_date, add1, add2, add3) "
                 "VALUES (7, 'SITA' || chr(27) || '[2J', '1975-08-05', '2026-12-13', 'A', '', "
                 "'B')");
    const TempFolder target;
    run =
        RunCliWith({"migrate", "--from", source, "--to", target.path().string()}, ShippedContext());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("The client 7 SITA?[2J of "), std::string::npos) << run.err;
    EXPECT_EQ(run.err.find('\x1B'), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(target / kClientStoreFileName));
}

TEST(CliServerMigrate, ARegisterThatHoldsClientsIsRefusedAndLeftAsItWas) {
    const TempFolder folder;
    {
        ClientStore file(folder / kClientStoreFileName);
        file.AppendAll(SampleClients());
    }
    const std::string server = NewRegister();
    {
        PgRegister reg(server);
        reg.Append({1, "ALREADY HERE", {1, 1, 1990}, {1, 1, 2026}, "A", "", "B"});
        reg.WriteLetterhead(kLetterhead);
    }
    CliRun run =
        RunCliWith({"migrate", "--from", folder.path().string(), "--to", server}, ShippedContext());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("already holds"), std::string::npos) << run.err;
    {
        PgRegister reg(server);
        ASSERT_EQ(Records(reg).size(), 1u);
        EXPECT_EQ(Records(reg)[0].name, "ALREADY HERE");
    }
    // A folder that holds a register with clients is not written over either.
    run =
        RunCliWith({"migrate", "--from", server, "--to", folder.path().string()}, ShippedContext());
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("already holds"), std::string::npos) << run.err;
    ClientStore file(folder / kClientStoreFileName, RegisterOpening::ExistingOnly);
    EXPECT_EQ(Records(file), SampleClients());
    // Two folders, or two servers, is not a migration.
    EXPECT_EQ(RunCliWith({"migrate", "--from", server, "--to", server}, ShippedContext()).code, 1);
}

// Saves made into the folder while migrate copies the server's register into it (migrate
// stopped once it writes there) are kept: they wait for the copy and come after it.
TEST(CliServerMigrate, SavesMadeIntoTheFolderDuringTheCopyAreKept) {
    const std::string server = NewRegister();
    {
        RegisterContents contents;
        for (int i = 1; i <= 20000; ++i) {
            contents.clients.push_back({i, "CLIENT " + std::to_string(i), Date{5, 8, 1975},
                                        Date{13, 12, 2026}, "ADDRESS", "", "CITY"});
        }
        PgRegister(server, RegisterOpening::CreateWhenMissing).FillEmpty(contents);
    }
    const TempFolder folder;
    const std::string store = folder.path().string();
    ChildProgram migrate({"migrate", "--from", server, "--to", store}, folder.path());
    bool writing = false;
    while (!writing && !migrate.Ended()) {
        std::error_code gone;
        for (const auto& entry : std::filesystem::directory_iterator(folder.path(), gone)) {
            const std::string name = entry.path().filename().string();
            writing = writing || name == "Base-journal" || name.starts_with("Base.migrating.");
        }
    }
    ASSERT_TRUE(writing) << "migrate ended before it could be stopped";
    migrate.Stop();
    std::vector<std::unique_ptr<ChildProgram>> saves;
    for (int i = 1; i <= 10; ++i) {
        saves.push_back(std::make_unique<ChildProgram>(
            std::vector<std::string>{"clients", "add", "--name", "SAVED " + std::to_string(i),
                                     "--dob", "05/08/1975", "--add1", "A", "--add3", "C", "--store",
                                     store},
            folder.path()));
        saves.back()->UntilEndedOrWaitingForALock();
    }
    migrate.Continue();
    ASSERT_EQ(migrate.Wait(), 0) << migrate.Err();
    std::set<std::string> saved;
    for (int i = 1; i <= 10; ++i) {
        ChildProgram& save = *saves[static_cast<std::size_t>(i - 1)];
        ASSERT_EQ(save.Wait(), 0) << save.Err();
        saved.insert("SAVED " + std::to_string(i));
    }
    ClientStore copied(folder / "Base", RegisterOpening::ExistingOnly);
    const auto clients = copied.Find(ClientFilter::All());
    EXPECT_EQ(clients.size(), 20010u);
    for (const StoredClient& client : clients) {
        saved.erase(client.record.name);
    }
    EXPECT_TRUE(saved.empty()) << saved.size() << " acknowledged saves were lost";
}

} // namespace
} // namespace ori9
