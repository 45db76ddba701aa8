// The result-list and file requests: pages, edits, and files saved and opened through the
// desktop's dialogs (here a fake), with their cancel and failure answers.
#include <gtest/gtest.h>

#include "basekit/text_convert.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "basekit/json_util.h"
#include "files/user_files.h"
#include "handlers/result_handlers.h"
#include "test_app.h"

namespace qel::testing {
namespace {

namespace fs = std::filesystem;
using basekit::JsonUtil;

// Each test gets a fresh TestApp and its own folder, which TearDown removes.
class ResultHandlersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name joins the process id and the test's name.
        dir = fs::temp_directory_path() / ("qel-files-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::string Path(const std::string &name) const { return (dir / name).string(); }
    static std::string Read(const std::string &path)
    {
        std::ifstream in(path, std::ios::binary);
        // The file is read in binary so that CR LF comes back as written. A missing file reads as
        // empty.
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    static void Write(const std::string &path, const std::string &bytes)
    {
        // The stream is a temporary, so the file is flushed and closed at the end of the
        // statement. Binary mode keeps CR LF as given.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    void Bind()
    {
        t.app->mainWindow().context().SwitchPlugin(L"Magic3");
        // The filter with base numbers 0,4,8,9 and zuLiu yields the four rows 048, 049, 089 and
        // 489, as the saved text later shows.
        std::wstring page = t.Main(
            L"{\"method\":\"Filter\",\"items\":[{\"name\":\"dataSource\",\"chosenItem\":"
            L"\"dataSourceNew\"},{\"name\":\"castType\",\"chosenItem\":\"zuLiu\"},{\"name\":"
            L"\"maxWrong\",\"chosenItem\":\"0\"},{\"name\":\"baseNums\",\"chosenItem\":\"0,4,8,9\"}]}");
        ASSERT_NE(page.find(L"total:4,"), std::wstring::npos) << basekit::CStrW2CStrA(page);
    }

    TestApp t;
    fs::path dir;
};

TEST_F(ResultHandlersTest, WithoutAGameTheResultRequestsAnswerEmptyPagesOrErrors)
{
    // This is the shape of an empty result page, answered alike to a page request and to
    // DeleteAll.
    const std::wstring empty =
        L"{size:\"0\",items:[],total:0,primaryTotal:0,afterFilterLen:0,cutDownRate:\"0.00%\"}";
    EXPECT_EQ(t.Main(L"{\"method\":\"GetResultByPage\",\"pageNum\":1,\"pageSize\":100,\"type\":\"all\"}"),
              empty);
    EXPECT_EQ(t.Main(L"{\"method\":\"SearchResult\",\"type\":\"zuLiu\"}"), L"{size:\"0\",items:[],total:0}");
    EXPECT_EQ(t.Main(L"{\"method\":\"DeleteAll\"}"), empty);
    // Without a bound game a row cannot be checked, so it is refused.
    EXPECT_EQ(t.Main(L"{\"method\":\"AddRow\",\"row\":\"123\"}"), L"{flag:\"error\",msg:\"请先选择彩种！\"}");
    // With nothing to save, the request is answered without any dialog.
    EXPECT_EQ(t.Main(L"{\"method\":\"SaveResult\",\"flag\":\"0\"}"),
              L"{flag:\"no_data\",msg:\"没有数据可保存！\"}");
}

TEST_F(ResultHandlersTest, PagesSearchesAndEdits)
{
    Bind();
    // Four rows at three per page leave one row, row 4, on page 2.
    std::wstring page =
        t.Main(L"{\"method\":\"GetResultByPage\",\"pageNum\":2,\"pageSize\":3,\"type\":\"\"}");
    EXPECT_EQ(page.rfind(L"{size:\"1\",items:[{rowNumber:\"4\"", 0), 0U);
    page = t.Main(L"{\"method\":\"SearchResult\",\"type\":\"zuLiu\"}");
    EXPECT_EQ(page.substr(page.find(L"],total")), L"],total:4}");
    // Page 0 and size -5 are brought into range and answer one row, starting with row 1.
    page = t.Main(L"{\"method\":\"GetResultByPage\",\"pageNum\":0,\"pageSize\":-5,\"type\":\"zuLiu\"}");
    EXPECT_EQ(page.rfind(L"{size:\"1\",items:[{rowNumber:\"1\"", 0), 0U)
        << "type other than all pages the search";
    // Deleting row 1 leaves three rows.
    page = t.Main(
        L"{\"method\":\"DeleteRows\",\"type\":\"0\",\"rowNumber\":1,\"pageNumber\":1,\"pageSize\":100}");
    EXPECT_NE(page.find(L"total:3,"), std::wstring::npos);
    page = t.Main(L"{\"method\":\"AddRow\",\"row\":\"1,2,3\"}");
    EXPECT_NE(page.find(L"total:4,"), std::wstring::npos);
    // "12" holds two digits, so the count is wrong.
    EXPECT_EQ(t.Main(L"{\"method\":\"AddRow\",\"row\":\"12\"}"),
              L"{flag:\"error\",msg:\"号码个数不正确！\"}");
    page = t.Main(L"{\"method\":\"DeleteAll\"}");
    EXPECT_NE(page.find(L"total:0,"), std::wstring::npos);
    // After DeleteAll, the context reports a first run again.
    EXPECT_TRUE(t.app->mainWindow().context().firstRun());
}

TEST_F(ResultHandlersTest, SaveResultWritesTheSaveTextOrSaysWhyNot)
{
    Bind();
    // The four answers feed, in order, the four saves that reach the dialog: cancel, "result"
    // (which gets .txt), "kept.TXT" (kept as is), and a path in a missing folder.
    t.windows.saveAnswers = {std::nullopt, Path("result"), Path("kept.TXT"), Path("no-such-dir/x.txt")};
    EXPECT_EQ(t.Main(L"{\"method\":\"SaveResult\",\"flag\":\"0\"}"), L"{flag:\"error\",msg:\"保存取消！\"}");
    EXPECT_EQ(t.Main(L"{\"method\":\"SaveResult\",\"flag\":\"0\"}"), L"{flag:\"ok\",msg:\"保存成功！\"}");
    // The rows are joined by CR LF, with no line end after the last.
    EXPECT_EQ(Read(Path("result.txt")), "048\r\n049\r\n089\r\n489");
    EXPECT_EQ(t.Main(L"{\"method\":\"SaveResult\",\"flag\":\"0\",\"lotFormat\":\"format1\"}"),
              L"{flag:\"ok\",msg:\"保存成功！\"}");
    EXPECT_TRUE(fs::exists(Path("kept.TXT")));
    // The failure names the file and the system's reason.
    EXPECT_EQ(t.Main(L"{\"method\":\"SaveResult\",\"flag\":\"0\"}"),
              L"{flag:\"error\",msg:\"保存失败：文件无法写入：" +
                  basekit::UTF8ToUnicode(Path("no-such-dir/x.txt")) + L"（No such file or directory）\"}");
    // With flag 1, the request is answered no_data even though the list holds four rows.
    EXPECT_EQ(t.Main(L"{\"method\":\"SaveResult\",\"flag\":\"1\"}"),
              L"{flag:\"no_data\",msg:\"没有数据可保存！\"}");
}

TEST_F(ResultHandlersTest, ExtensionRule)
{
    // Only "txt" or "TXT" counts as the text extension; scenarios use ".sc".
    EXPECT_EQ(WithExtension("a", FileKind::Text), "a.txt");
    EXPECT_EQ(WithExtension("a.TXT", FileKind::Text), "a.TXT");
    EXPECT_EQ(WithExtension("a.Txt", FileKind::Text), "a.Txt.txt");
    EXPECT_EQ(WithExtension("a.sc", FileKind::Scenario), "a.sc");
    EXPECT_EQ(WithExtension("a", FileKind::Scenario), "a.sc");
}

TEST_F(ResultHandlersTest, OldNumberFiles)
{
    struct Case {
        const char *name;
        std::string bytes;
        std::wstring reply;
    };
    // Blanks, ':' and '+' between numbers become commas, and each line end becomes '|'. length
    // counts the line ends, so "123\n456" has one, and a lone CR counts too. The file's extension
    // is not looked at. Text that is not numbers is refused.
    const Case cases[] = {
        {"crlf.txt", "1 2 3\r\n4:5+6\r\n", L"{\"oldNum\":\"1,2,3|4,5,6|\",\"length\":2}"},
        {"lf", "123\n456", L"{\"oldNum\":\"123|456\",\"length\":1}"},
        {"cr.dat", "123\r456\r", L"{\"oldNum\":\"123|456|\",\"length\":2}"},
        {"script.txt", "1\",alert(1),\"", L"{flag:\"error\",msg:\"文件不存在或文件格式不正确或已损坏！\"}"},
    };
    for (const Case &c : cases) {
        Write(Path(c.name), c.bytes);
        t.windows.openAnswers = {Path(c.name)};
        EXPECT_EQ(t.Main(L"{\"method\":\"OpenOldNum\"}"), c.reply) << c.name;
    }
    // A cancelled dialog and a missing file get different replies.
    t.windows.openAnswers = {std::nullopt, Path("missing.txt")};
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenOldNum\"}"), L"{flag:\"cancel\",msg:\"取消打开结果！\"}");
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenOldNum\"}"),
              L"{flag:\"error\",msg:\"文件不存在或文件格式不正确或已损坏！\"}");
}

TEST_F(ResultHandlersTest, OldNumberFileLimitIsTenThousandSeparators)
{
    // These are 10001 rows joined by 10000 CR LF pairs. The count is of separators, so this is
    // exactly at the limit.
    std::string rows;
    for (int i = 0; i < 10001; ++i) {
        rows += "123";
        if (i < 10000) {
            rows += "\r\n";
        }
    }
    EXPECT_NE(OldNumberReply(basekit::CStrA2CStrW(rows)).find(L"\"length\":10000}"), std::wstring::npos);
    // One more trailing line end makes 10001 separators and is refused.
    EXPECT_EQ(OldNumberReply(basekit::CStrA2CStrW(rows + "\r\n")),
              L"{flag:\"error\",msg:\"大底号码最大支持10000注！\"}");
}

TEST_F(ResultHandlersTest, ScenariosAreSavedAndReadBackAsJson)
{
    // The chosen name "plan" gets ".sc".
    t.windows.saveAnswers = {Path("plan")};
    std::wstring request =
        L"{\"method\":\"SaveScenario\",\"items\":[{\"name\":\"heZhi\",\"chosenItem\":\"10\"}]}";
    EXPECT_EQ(t.Main(request), L"{flag:\"ok\",msg:\"保存成功！\"}");
    // The request is saved as JSON with sorted keys and a newline at the end.
    EXPECT_EQ(Read(Path("plan.sc")),
              "{\"items\":[{\"chosenItem\":\"10\",\"name\":\"heZhi\"}],\"method\":\"SaveScenario\"}\n");
    t.windows.openAnswers = {Path("plan.sc")};
    // Opening returns the saved JSON without its newline.
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenScenario\"}"),
              L"{\"items\":[{\"chosenItem\":\"10\",\"name\":\"heZhi\"}],\"method\":\"SaveScenario\"}");

    // Text that is not JSON, and JSON that is an array rather than an object, are both refused.
    Write(Path("evil.sc"), "alert(1)");
    Write(Path("array.sc"), "[1,2]");
    t.windows.openAnswers = {Path("evil.sc"), Path("array.sc"), std::nullopt};
    const std::wstring broken = L"{flag:\"error\",msg:\"文件不存在或文件格式不正确或已损坏！\"}";
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenScenario\"}"), broken);
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenScenario\"}"), broken);
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenScenario\"}"), L"{flag:\"cancel\",msg:\"取消导入！\"}");
    // Cancelling the save dialog answers with cancel, and nothing is written.
    t.windows.saveAnswers = {std::nullopt};
    EXPECT_EQ(t.Main(request), L"{flag:\"cancel\",msg:\"保存取消！\"}");
}

// Save and open share one size limit: a scenario one byte above it is refused before anything is
// written (an older file of the chosen name stays as it was), one at the limit opens again.
TEST_F(ResultHandlersTest, AScenarioIsSavedOnlyWhenItOpensAgain)
{
    // {"method":"SaveScenario","oldNum":"…"} and the line end around the filler.
    const std::string frame = std::string(R"({"method":"SaveScenario","oldNum":""})") + "\n";
    // Builds a request whose saved file is exactly fileBytes long: frame is the file with an empty
    // oldNum, so fileBytes − frame.size() sevens fill it out. This relies on the saved keys coming
    // out as method, then oldNum, as in the saved text above.
    auto request = [&](std::size_t fileBytes) {
        return basekit::CStrA2CStrW(R"({"method":"SaveScenario","oldNum":")" +
                                    std::string(fileBytes - frame.size(), '7') + "\"}");
    };
    // An earlier file at the chosen name, which the refused save must leave untouched.
    const std::string old = std::string(R"({"method":"SaveScenario"})") + "\n";
    Write(Path("plan.sc"), old);

    t.windows.saveAnswers = {Path("plan")};
    EXPECT_EQ(t.Main(request(kMaxScenarioFileBytes + 1)),
              L"{flag:\"error\",msg:\"方案过大（超过4MB），无法保存！\"}");
    EXPECT_EQ(Read(Path("plan.sc")), old);
    // Only the old file is in the folder, so the refusal left no other file behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

    t.windows.saveAnswers = {Path("plan")};
    EXPECT_EQ(t.Main(request(kMaxScenarioFileBytes)), L"{flag:\"ok\",msg:\"保存成功！\"}");
    // At the limit, the file written is exactly kMaxScenarioFileBytes long.
    EXPECT_EQ(fs::file_size(Path("plan.sc")), kMaxScenarioFileBytes);
    t.windows.openAnswers = {Path("plan.sc")};
    const std::wstring opened = t.Main(L"{\"method\":\"OpenScenario\"}");
    // The reply is the file without its trailing newline, one byte shorter.
    EXPECT_EQ(opened.size(), kMaxScenarioFileBytes - 1); // without its line end
    EXPECT_EQ(JsonUtil::GetString(JsonUtil::JsonStrToJsonObj(opened), "oldNum").size(),
              kMaxScenarioFileBytes - frame.size());
}

TEST_F(ResultHandlersTest, LuckyNumbersFromAPopup)
{
    // The two dialog answers are taken by the first two saves: a path, then cancel.
    t.windows.saveAnswers = {Path("lucky"), std::nullopt};
    t.windows.popupRequests = {L"{\"method\":\"SaveLuckyNum\",\"luckyNum\":\"01 02 03\"}",
                               L"{\"method\":\"SaveLuckyNum\",\"luckyNum\":\"1\"}",
                               L"{\"method\":\"SaveLuckyNum\",\"luckyNum\":\"" + std::wstring(1048576, L'1') +
                                   L"\"}"};
    t.Main(L"{\"method\":\"showLuckyWin\"}");
    ASSERT_EQ(t.windows.popupReplies.size(), 3U);
    EXPECT_EQ(t.windows.popupReplies[0], L"{flag:\"ok\",msg:\"保存成功！\"}");
    // The numbers are written byte for byte as typed.
    EXPECT_EQ(Read(Path("lucky.txt")), "01 02 03");
    // A cancelled save of lucky numbers is answered with flag ok and the cancel message.
    EXPECT_EQ(t.windows.popupReplies[1], L"{flag:\"ok\",msg:\"保存取消！\"}");
    // 1048576 digits are answered with an error.
    EXPECT_EQ(t.windows.popupReplies[2], L"{flag:\"error\",msg:\"号码太多，无法保存！\"}");
}

// A save of no numbers (none at all, or only blanks and line ends) is refused before the dialog,
// as the result list and the plan refuse theirs: nothing is asked, nothing written.
TEST_F(ResultHandlersTest, NoLuckyNumbersAreRefusedBeforeTheDialog)
{
    // Four ways of sending no numbers: the member missing, an empty string, only line ends and a
    // blank, and null.
    const std::wstring nothing[] = {L"{\"method\":\"SaveLuckyNum\",\"productName\":\"Magic3\"}",
                                    L"{\"method\":\"SaveLuckyNum\",\"luckyNum\":\"\"}",
                                    L"{\"method\":\"SaveLuckyNum\",\"luckyNum\":\"\\r\\n \\r\\n\"}",
                                    L"{\"method\":\"SaveLuckyNum\",\"luckyNum\":null}"};
    t.windows.saveAnswers = {Path("lucky")};
    t.windows.popupRequests.assign(std::begin(nothing), std::end(nothing));
    t.Main(L"{\"method\":\"showLuckyWin\"}");
    ASSERT_EQ(t.windows.popupReplies.size(), std::size(nothing));
    for (std::size_t i = 0; i < std::size(nothing); ++i) {
        EXPECT_EQ(t.windows.popupReplies[i], L"{flag:\"no_data\",msg:\"没有号码可保存！\"}")
            << basekit::CStrW2CStrA(nothing[i]);
    }
    // No dialog kind was recorded, so no dialog was shown; the empty folder shows nothing was
    // written.
    EXPECT_TRUE(t.windows.dialogKinds.empty());
    EXPECT_TRUE(fs::is_empty(dir));
}

} // namespace
} // namespace qel::testing
