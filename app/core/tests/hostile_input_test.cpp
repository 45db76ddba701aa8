// Requests and files as an attacker or a careless user sends them, through the main window's
// bridge: numbers no game has, integers at the ends of their range, files that are huge or not
// files at all, and saves beside files and links that are not the program's.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "basekit/text_convert.h"
#include "basekit/unique_fd.h"
#include "files/user_files.h"
#include "support/file_facts.h"
#include "support/scratch_folder.h"
#include "test_app.h"

namespace qel::testing {
namespace {

namespace fs = std::filesystem;

// Converts a wide reply or row to narrow text with basekit::CStrW2CStrA. In this file it is used
// only to print replies and inputs beside a failed expectation.
std::string Narrow(const std::wstring &text)
{
    return basekit::CStrW2CStrA(text);
}

// Turns a narrow method name into the wide text that the request strings are built from.
std::wstring Wide(const std::string &text)
{
    return basekit::CStrA2CStrW(text);
}

// Each test gets a fresh TestApp and its own scratch folder, so the result list, the queued dialog
// answers and the files on disk start anew for every test.
class HostileInputTest : public ::testing::Test {
protected:
    std::string Path(const std::string &name) const { return scratch.Path(name); }
    static void Write(const std::string &path, const std::string &bytes)
    {
        basekit::test_support::PutFile(path, bytes);
    }
    static std::string Read(const std::string &path) { return basekit::test_support::FileBytes(path); }
    // Lists the names in the scratch folder. The save test compares two such listings to see
    // whether any entry beside the saved files appeared, vanished or was replaced.
    std::vector<std::string> Entries() const { return basekit::test_support::FolderEntries(scratch.path()); }
    // Magic3 with the four group-of-six rows 048, 049, 089 and 489.
    void BindMagic3()
    {
        // The plugin is switched before the Filter request is sent. The assertion then pins the
        // four-row starting list that the later totals count from.
        t.app->mainWindow().context().SwitchPlugin(L"Magic3");
        std::wstring page = t.Main(Filter(L""));
        ASSERT_NE(page.find(L"total:4,"), std::wstring::npos) << Narrow(page);
    }
    // With no old numbers, this picks dataSourceNew and sends no oldNum item. Otherwise it picks
    // dataSourceOld and puts the text into oldNum as it stands, so separators must already be
    // written as JSON escapes, as the "\\r\\n" rows below are.
    static std::wstring Filter(const std::wstring &oldNumbers)
    {
        std::wstring source = oldNumbers.empty() ? L"dataSourceNew" : L"dataSourceOld";
        std::wstring items = L"{\"name\":\"dataSource\",\"chosenItem\":\"" + source +
                             L"\"},{\"name\":\"castType\",\"chosenItem\":\"zuLiu\"},{\"name\":\"maxWrong\","
                             L"\"chosenItem\":\"0\"},{\"name\":\"baseNums\",\"chosenItem\":\"0,4,8,9\"}";
        if (!oldNumbers.empty()) {
            items += L",{\"name\":\"oldNum\",\"chosenItem\":\"" + oldNumbers + L"\"}";
        }
        return L"{\"method\":\"Filter\",\"items\":[" + items + L"]}";
    }
    // Cuts "total:N" out of a page, from "total:" to the next comma: a page holding
    // ",total:6,primaryTotal" yields "total:6". Without "total:" the whole page comes back, so a
    // failed comparison prints what was answered.
    static std::wstring Total(const std::wstring &page)
    {
        std::size_t at = page.find(L"total:");
        return at == std::wstring::npos ? page : page.substr(at, page.find(L',', at) - at);
    }

    TestApp t;
    basekit::test_support::ScratchFolder scratch{"qel-hostile"};
};

TEST_F(HostileInputTest, TypedRowsHoldOnlyNumbersOfTheGame)
{
    BindMagic3();
    // The two refusals differ by cause: a row of three values with one outside 0 to 9 gets
    // notOfGame, and a row with any other count gets wrongCount.
    const std::wstring notOfGame = L"{flag:\"error\",msg:\"号码超出本彩种的号码范围！\"}";
    const std::wstring wrongCount = L"{flag:\"error\",msg:\"号码个数不正确！\"}";
    struct Case {
        const wchar_t *row;
        std::wstring reply; // empty: the row is added
    };
    // The first five rows hold three values each, so they reach the range check: the int limits, a
    // value past any 32-bit int, 10, and a negative. "123", with no commas, is read as three
    // digits.
    const Case cases[] = {
        {L"2147483647,2147483647,2147483647", notOfGame},
        {L"-2147483648,1,2", notOfGame},
        {L"99999999999,1,2", notOfGame},
        {L"1,2,10", notOfGame},
        {L"1,-1,2", notOfGame},
        {L"1,2", wrongCount},
        {L"", wrongCount},
        {L"1,2,3,4", wrongCount},
        {L"9,0,9", L""},
        {L"123", L""},
    };
    for (const Case &c : cases) {
        // Rows are added one after another to the same list, so each accepted row raises the
        // total.
        std::wstring reply = t.Main(L"{\"method\":\"AddRow\",\"row\":\"" + std::wstring(c.row) + L"\"}");
        if (c.reply.empty()) {
            // An accepted row is answered with a page, and a page begins with its size.
            EXPECT_EQ(reply.rfind(L"{size:", 0), 0U) << Narrow(c.row) << ": " << Narrow(reply);
        } else {
            EXPECT_EQ(reply, c.reply) << Narrow(c.row);
        }
    }
    std::wstring page =
        t.Main(L"{\"method\":\"GetResultByPage\",\"pageNum\":1,\"pageSize\":100,\"type\":\"\"}");
    // The four rows from the filter plus the two accepted rows, 909 and 123, make six.
    EXPECT_EQ(Total(page), L"total:6");
    // The digits of 909 add up as 9 + 0 + 9 = 18.
    EXPECT_NE(page.find(L"sum:\"18\""), std::wstring::npos) << "909 is paged with its sum";
}

TEST_F(HostileInputTest, IntegersOfARequestAreBroughtIntoRangeBeforeArithmetic)
{
    BindMagic3();
    struct Case {
        const wchar_t *request;
        const wchar_t *total; // of the result list afterwards
        const wchar_t *size;  // rows on the page answered
    };
    // The cases run in order on one list. Every deletion before the last names a row that does not
    // exist, so the total stays 4 until row 4 is removed and it drops to 3. A page and a size at
    // or below zero answer one row. A page of 2147483647 answers none. A size sent as the string
    // "2" is read as 2.
    const Case cases[] = {
        {LR"({"method":"DeleteRows","type":"0","rowNumber":-2147483648,"pageNumber":1,"pageSize":100})",
         L"total:4", L"size:\"4\""},
        {LR"({"method":"DeleteRows","type":"0","rowNumber":"-2147483648","pageNumber":1,"pageSize":100})",
         L"total:4", L"size:\"4\""},
        {LR"({"method":"DeleteRows","type":"0","rowNumber":-9223372036854775808,"pageNumber":-2147483648,"pageSize":-2147483648})",
         L"total:4", L"size:\"1\""},
        {LR"({"method":"DeleteRows","type":"0","rowNumber":1e300,"pageNumber":2147483647,"pageSize":2147483647})",
         L"total:4", L"size:\"0\""},
        {LR"({"method":"DeleteRows","type":"0","rowNumber":18446744073709551615,"pageNumber":1,"pageSize":100})",
         L"total:4", L"size:\"4\""},
        {LR"({"method":"GetResultByPage","type":"","pageNum":2147483647,"pageSize":2147483647})", L"total:4",
         L"size:\"0\""},
        {LR"({"method":"GetResultByPage","type":"","pageNum":-2147483648,"pageSize":"2"})", L"total:4",
         L"size:\"2\""},
        {LR"({"method":"DeleteRows","type":"0","rowNumber":4,"pageNumber":1,"pageSize":100})", L"total:3",
         L"size:\"3\""},
    };
    for (const Case &c : cases) {
        std::wstring page = t.Main(c.request);
        EXPECT_EQ(Total(page), c.total) << Narrow(c.request);
        // rfind starting at 1 finds the text only at index 0 or 1. Equality with 1 therefore
        // requires it right after the opening brace, where a page puts its size.
        EXPECT_EQ(page.rfind(c.size, 1), 1U) << Narrow(c.request) << ": " << Narrow(page);
    }
}

TEST_F(HostileInputTest, ADragOfAPopupMovesByLessThanAScreen)
{
    // The fake answers each queued request when the popup opens, so both drags run inside the
    // showLuckyWin request.
    t.windows.popupRequests = {LR"({"method":"moveWin","deltaLeft":2147483647,"deltaTop":-2147483648})",
                               LR"({"method":"moveWin","deltaLeft":"-5","deltaTop":7})"};
    t.Main(L"{\"method\":\"showLuckyWin\"}");
    ASSERT_EQ(t.windows.moves.size(), 2U);
    // 2147483647 and -2147483648 are clamped to 65536 and -65536. The second request's "-5" is
    // read as a number, and these small deltas pass unchanged.
    EXPECT_EQ(t.windows.moves[0], std::make_pair(65536, -65536));
    EXPECT_EQ(t.windows.moves[1], std::make_pair(-5, 7));
}

TEST_F(HostileInputTest, OpenedFilesMustBeRegularFilesOfASensibleSize)
{
    const std::wstring broken = L"{flag:\"error\",msg:\"文件不存在或文件格式不正确或已损坏！\"}";
    // Opening a FIFO for reading blocks until a writer opens it. A handler that opened these the
    // plain way would hang the test instead of answering.
    ASSERT_EQ(::mkfifo(Path("pipe.txt").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(Path("pipe.sc").c_str(), 0600), 0);
    fs::create_directories(Path("folder.txt"));
    // This file is one byte over 1 MiB, so it is refused for its size alone, before its rows are
    // counted.
    Write(Path("huge.txt"), std::string((std::size_t{1} << 20) + 1, '1'));
    std::string manyRows;
    // 10001 rows of 5 bytes make 50005 bytes, far under the size limit. This file therefore
    // reaches the row count and gets the other message.
    for (int i = 0; i < 10001; ++i) {
        manyRows += "123\r\n";
    }
    Write(Path("rows.txt"), manyRows);
    // 4 MiB of filler plus its JSON frame puts the scenario just above 4 MiB.
    Write(Path("huge.sc"), R"({"a":")" + std::string(std::size_t{4} << 20, 'x') + R"("})");
    // Following this link still ends at the FIFO, which must be refused just the same.
    ASSERT_EQ(::symlink(Path("pipe.txt").c_str(), Path("link-to-pipe.txt").c_str()), 0);

    struct Case {
        const char *method;
        std::string path;
        std::wstring reply;
    };
    // Every name here ends in .txt or .sc, so only the kind and size of what it names can get it
    // refused: a FIFO, a link to one, a folder, the endless device /dev/zero, a file too large,
    // and one with too many rows.
    const Case cases[] = {
        {"OpenOldNum", Path("pipe.txt"), broken},
        {"OpenOldNum", Path("link-to-pipe.txt"), broken},
        {"OpenOldNum", Path("folder.txt"), broken},
        {"OpenOldNum", "/dev/zero", broken},
        {"OpenOldNum", Path("huge.txt"), L"{flag:\"error\",msg:\"文件过大，大底号码最大支持10000注！\"}"},
        {"OpenOldNum", Path("rows.txt"), L"{flag:\"error\",msg:\"大底号码最大支持10000注！\"}"},
        {"OpenScenario", Path("pipe.sc"), broken},
        {"OpenScenario", Path("huge.sc"), L"{flag:\"error\",msg:\"文件过大，不是本程序保存的方案！\"}"},
    };
    for (const Case &c : cases) {
        // Each open request takes the next queued path as the dialog's answer.
        t.windows.openAnswers = {c.path};
        EXPECT_EQ(t.Main(L"{\"method\":\"" + Wide(c.method) + L"\"}"), c.reply) << c.method << " " << c.path;
    }
}

TEST_F(HostileInputTest, FilterRefusesOldNumberListsBeyondTheLimitBeforeItRuns)
{
    BindMagic3();
    // Joins count copies of 048 with the separator. Separators are JSON escape text, so "\\r\\n"
    // becomes a real CR LF only when the request is parsed.
    auto rows = [](int count, const wchar_t *separator) {
        std::wstring text;
        for (int i = 0; i < count; ++i) {
            text += (i == 0 ? L"" : separator) + std::wstring(L"048");
        }
        return text;
    };
    // 10001 rows is one over the limit of 10000.
    std::wstring refused = t.Main(Filter(rows(10001, L"|")));
    EXPECT_EQ(refused, L"{flag:\"error\",msg:\"大底号码最大支持10000注！\"}");
    EXPECT_EQ(Total(t.Main(L"{\"method\":\"GetResultByPage\",\"pageNum\":1,\"pageSize\":100,\"type\":\"\"}")),
              L"total:4")
        << "a refused run leaves the current run alone";
    EXPECT_EQ(t.Main(Filter(rows(10001, L"\\r\\n"))), refused);
    EXPECT_EQ(t.Main(Filter(rows(10001, L","))), refused) << "one row of 10001 bets holds 10001 bets";
    // Blank lines between rows are not counted: 10000 rows joined by two line ends each still give
    // a primary total of 10000.
    std::wstring page = t.Main(Filter(rows(10000, L"\\r\\n\\r\\n")));
    EXPECT_NE(page.find(L"primaryTotal:10000,"), std::wstring::npos) << Narrow(page.substr(0, 200));
    // The same 10000 bets written as one comma-joined row are also accepted, one under the 10001
    // refused above.
    page = t.Main(Filter(rows(10000, L",")));
    EXPECT_NE(page.find(L"primaryTotal:10000,"), std::wstring::npos) << Narrow(page.substr(0, 200));
}

// The paths of the entries made in some folders while it watches them: what a writer creates.
class MadeEntries {
public:
    // The descriptor is non-blocking, so Take can read until nothing is left without waiting.
    // IN_MOVED_TO catches names renamed into a folder as well as names created there. Each watch
    // descriptor is mapped to its folder so that an event's name can be turned back into a path.
    explicit MadeEntries(const std::vector<std::string> &folders)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC))
    {
        for (const std::string &folder : folders) {
            folders_[::inotify_add_watch(fd_.get(), folder.c_str(), IN_CREATE | IN_MOVED_TO)] = folder;
        }
    }
    /// Those made since the last call.
    std::vector<std::string> Take()
    {
        std::vector<std::string> made;
        // Events are cast in place inside this buffer, so it is aligned for inotify_event.
        alignas(inotify_event) char buffer[8192];
        // The loop ends once read returns 0 or -1; on this non-blocking descriptor, -1 includes
        // the case of no events queued.
        for (ssize_t got; (got = ::read(fd_.get(), buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < got;) {
                const auto *event = reinterpret_cast<const inotify_event *>(buffer + at);
                // The name field is padded with NULs. Building the path from it as a C string
                // stops at the first NUL.
                made.push_back(folders_[event->wd] + "/" + event->name);
                // Each record is the fixed header followed by len bytes of name and padding, so
                // this steps to the next record.
                at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
            }
        }
        return made;
    }

private:
    basekit::UniqueFd fd_;
    // Keyed by watch descriptor, as each event reports it.
    std::map<int, std::string> folders_;
};

TEST_F(HostileInputTest, ASaveNeverTouchesAFileOrLinkBesideTheTarget)
{
    // What the user already has: a file, a file only its owner may read, and a link to a file
    // in another folder; and a file that is nobody's business of the writer's.
    Write(Path("victim"), "keep me");
    Write(Path("result.txt"), "old");
    Write(Path("private.txt"), "old");
    ASSERT_EQ(::chmod(Path("private.txt").c_str(), 0600), 0);
    Write(Path("elsewhere/chosen.txt"), "old");
    // A relative link target is resolved from the link's own folder, so linked.txt names the file
    // in elsewhere.
    ASSERT_EQ(::symlink("elsewhere/chosen.txt", Path("linked.txt").c_str()), 0);
    // saved holds the paths handed to the writer. written holds the files that should end up
    // written, with the link replaced by the file it names.
    const std::vector<std::string> saved = {Path("result.txt"), Path("private.txt"), Path("linked.txt")};
    const std::vector<std::string> written = {Path("result.txt"), Path("private.txt"),
                                              Path("elsewhere/chosen.txt")};

    // A first save of each shows the names the writer makes beside the files it replaces.
    MadeEntries made({scratch.path().string(), Path("elsewhere")});
    // The watches were set just before these saves, so every entry the saves create or rename into
    // either folder is reported by Take.
    for (const std::string &path : saved) {
        ASSERT_EQ(WriteUserFile(path, L"first"), std::error_code());
    }
    std::vector<std::string> besides;
    // Any reported entry that is not one of the written files is a name the writer made beside
    // them.
    for (const std::string &path : made.Take()) {
        if (std::find(written.begin(), written.end(), path) == written.end()) {
            besides.push_back(path);
        }
    }
    // Three saves must give three extra names.
    ASSERT_EQ(besides.size(), saved.size()) << "each save makes one temporary file beside its file";

    // Someone plants a link to the victim, or a file of their own, at each of those names: a writer
    // that makes its temporary file under a name it can foresee, without creating it exclusively,
    // would now open what was planted there.
    for (std::size_t i = 0; i < besides.size(); ++i) {
        // With three names, the first and third become links to victim and the second becomes a
        // regular file.
        if (i % 2 == 0) {
            ASSERT_EQ(::symlink(Path("victim").c_str(), besides[i].c_str()), 0);
        } else {
            Write(besides[i], "someone else's");
        }
    }
    // This listing is taken after planting; the second round of saves must leave it exactly as it
    // is.
    const std::vector<std::string> entries = Entries();

    // These saves must still succeed while every name used by the first round is taken.
    ASSERT_EQ(WriteUserFile(Path("result.txt"), L"048\r\n049"), std::error_code());
    ASSERT_EQ(WriteUserFile(Path("private.txt"), L"123"), std::error_code());
    ASSERT_EQ(WriteUserFile(Path("linked.txt"), L"089"), std::error_code());

    EXPECT_EQ(Read(Path("result.txt")), "048\r\n049");
    EXPECT_EQ(Read(Path("private.txt")), "123");
    EXPECT_EQ(basekit::test_support::PermissionBits(Path("private.txt")), 0600u)
        << "a private file stays private";
    EXPECT_TRUE(fs::is_symlink(Path("linked.txt"))) << "the link stays a link";
    EXPECT_EQ(fs::read_symlink(Path("linked.txt")), "elsewhere/chosen.txt");
    EXPECT_EQ(Read(Path("elsewhere/chosen.txt")), "089") << "the file the link names is written";
    EXPECT_EQ(Read(Path("victim")), "keep me");
    for (std::size_t i = 0; i < besides.size(); ++i) {
        if (i % 2 == 0) {
            EXPECT_EQ(fs::read_symlink(besides[i]), Path("victim")) << besides[i];
        } else {
            EXPECT_EQ(Read(besides[i]), "someone else's") << besides[i];
        }
    }
    EXPECT_EQ(Entries(), entries) << "no entry is added, removed or replaced beside the files";

    // The parent folder is missing, so the error compares equal to
    // std::errc::no_such_file_or_directory through the generic category.
    EXPECT_EQ(WriteUserFile(Path("no-such-folder/result.txt"), L"1"), std::errc::no_such_file_or_directory);
}

TEST_F(HostileInputTest, ANewFileGetsTheUmasksMode)
{
    // umask returns the mask it replaces. It is restored before the assertion, because a failed
    // ASSERT leaves the test at once and the 027 mask would otherwise stay for later tests.
    const mode_t mask = ::umask(027);
    const std::error_code written = WriteUserFile(Path("new.txt"), L"1");
    ::umask(mask);
    ASSERT_EQ(written, std::error_code());
    // 027 removes group write and every bit for others, leaving read-write for the owner and
    // read-only for the group.
    EXPECT_EQ(basekit::test_support::PermissionBits(Path("new.txt")), 0640u);
}

} // namespace
} // namespace qel::testing
