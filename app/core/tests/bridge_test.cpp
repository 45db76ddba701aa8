// The page bridge: both method tables, the windows they open, and answers to bad requests.
#include <gtest/gtest.h>

#include "basekit/text_convert.h"

#include <string>
#include <vector>

#include "bridge/popup_window.h"
#include "support/scratch_copy.h"
#include "test_app.h"

namespace qel::testing {
namespace {

// Collects the name of each row of the window's method table, in table order. Comparing the whole
// vector with EXPECT_EQ means a reordered, added, dropped or duplicated row fails the test.
template <typename Window> std::vector<std::string> Names()
{
    std::vector<std::string> names;
    for (const auto &row : Window::Methods()) {
        names.emplace_back(row.name);
    }
    return names;
}

// The expected list is the main table's exact sequence. Names are compared as written, case
// included, so "Exit" here and the pop-up's "exit" are different rows.
TEST(BridgeTest, MainTableInCompareOrder)
{
    const std::vector<std::string> expected = {"Filter",
                                               "initAppNormally",
                                               "Exit",
                                               "GetSystemConfig",
                                               "GetSystemInfo",
                                               "Toggle",
                                               "SystemEvent",
                                               "GetTableTitle",
                                               "DeleteAll",
                                               "GetComponentConfig",
                                               "GetAdvertisement",
                                               "GetResultByPage",
                                               "SearchResult",
                                               "SaveResult",
                                               "DeleteRows",
                                               "AddRow",
                                               "SaveConfig",
                                               "OpenScenario",
                                               "OpenOldNum",
                                               "SaveScenario",
                                               "GetComboboxData",
                                               "GetTip",
                                               "GetDict",
                                               "GetProductList",
                                               "OpenShell",
                                               "SaveCalType",
                                               "GetDataAnalysis",
                                               "GetNewLottery",
                                               "GetLastLottery",
                                               "CheckNewClienVersion",
                                               "GetDetailedData",
                                               "GetDanMa",
                                               "GetPluginList",
                                               "ChangeState",
                                               "GetQiHaoList",
                                               "InstallOldDataForRuleOut",
                                               "getCastWebsite",
                                               "getUserInfo",
                                               "getTextAdForCastWin",
                                               "getVideoUrl",
                                               "logIn",
                                               "getLotLevel",
                                               "getLotDetailById",
                                               "getLotCategory",
                                               "getArticles",
                                               "updateReadTime",
                                               "getForumInfo",
                                               "getAdvertisementByLotteryCategory",
                                               "getAdById",
                                               "showQelInfoWin",
                                               "aboutQel",
                                               "showLuckyWin",
                                               "showKnowledgeWin",
                                               "showProfileWin",
                                               "showDonarWin",
                                               "showUserCenterWin",
                                               "showPhoneClientWin",
                                               "showQQWin",
                                               "showShareWin",
                                               "showZhuiHaoPlanWin",
                                               "showCheckWin",
                                               "showCalcWin"};
    EXPECT_EQ(Names<MainWindow>(), expected);
}

TEST(BridgeTest, PopupTableInCompareOrder)
{
    // The pop-up table holds both "GetQiHaoList" and "getQiHaoList" as separate rows. Some names,
    // such as "GetTableTitle" and "GetDataAnalysis", appear in the main table as well.
    const std::vector<std::string> expected = {"getConfig",
                                               "exit",
                                               "moveWin",
                                               "getDanMa",
                                               "GetNewLottery",
                                               "getLotLevel",
                                               "getLotDetailById",
                                               "GetQiHaoList",
                                               "getCastWebsite",
                                               "ShowLotDetail",
                                               "GetDataAnalysis",
                                               "GetDetailedData",
                                               "GetTableTitle",
                                               "SaveLuckyNum",
                                               "getLotCategory",
                                               "GetSystemInfo",
                                               "GetIndexExplanation",
                                               "changePassword",
                                               "Feedback",
                                               "generatePlan",
                                               "savePlan",
                                               "getQiHaoList",
                                               "zjCheck",
                                               "touZhuYuSuan",
                                               "getLastLottery"};
    EXPECT_EQ(Names<PopupWindow>(), expected);
}

// Input that does not parse, a JSON value that is not an object, a method that is not a string, a
// name only the pop-up knows, an unknown name, empty text and a truncated object all get the same
// no-such-method reply.
TEST(BridgeTest, EveryRequestIsAnswered)
{
    TestApp t;
    // Replies are object literals with unquoted keys, not strict JSON, so the text is compared
    // exactly.
    const std::wstring unknown = L"{flag:\"error\",msg:\"没有该方法！\"}";
    for (const wchar_t *request : {L"not json", L"[1,2]", L"42", L"{\"method\":7}", L"{\"method\":\"exit\"}",
                                   L"{\"method\":\"NoSuchMethod\"}", L"", L"{\"method\":\"Filter\""}) {
        // The wide request is narrowed for the trace, so a failure names the request that caused
        // it.
        SCOPED_TRACE(basekit::CStrW2CStrA(request));
        EXPECT_EQ(t.Main(request), unknown);
    }
    // Members of the wrong type read as empty or default values; the answer is still a reply.
    EXPECT_EQ(t.Main(L"{\"method\":\"GetResultByPage\",\"pageNum\":\"x\",\"pageSize\":[1],\"type\":{}}")
                  .rfind(L"{size:", 0),
              0U);
    // A known method whose items member has the wrong type still runs. It gets that method's own
    // error reply, not the no-such-method one.
    EXPECT_EQ(t.Main(L"{\"method\":\"Filter\",\"items\":\"nope\"}"),
              L"{flag:\"error\",msg:\"请先选择彩种！\"}");
    // Checked before the real Exit to show that the lowercase "exit" in the loop above closed
    // nothing.
    EXPECT_EQ(t.windows.mainClosed, 0) << R"("exit" is not the main window's "Exit")";
    EXPECT_EQ(t.Main(L"{\"method\":\"Exit\"}"), L"");
    EXPECT_EQ(t.windows.mainClosed, 1);
}

// With the 1920×1040 area the window is 1366×728 and centred: (1920 − 1366) / 2 = 277 and (1040 −
// 728) / 2 = 156. A 1280×720 area, smaller than that, is filled from its corner. An area of
// exactly 1366×728 at (100, 40) puts the window at the area's own origin.
TEST(BridgeTest, MainWindowSizeFollowsTheWorkArea)
{
    struct Case {
        WorkArea area;
        int x, y, width, height;
    };
    const Case cases[] = {
        {{0, 0, 1920, 1040}, 277, 156, 1366, 728},
        {{0, 0, 1280, 720}, 0, 0, 1280, 720},
        {{100, 40, 1366, 728}, 100, 40, 1366, 728},
    };
    for (const Case &c : cases) {
        // A new app for each case, so the timer list starts empty and Start is seen to arm exactly
        // one 6000 ms timer.
        TestApp t;
        t.windows.workArea = c.area;
        t.app->Start();
        EXPECT_EQ(t.windows.mainPlacement.x, c.x);
        EXPECT_EQ(t.windows.mainPlacement.y, c.y);
        EXPECT_EQ(t.windows.mainPlacement.width, c.width);
        EXPECT_EQ(t.windows.mainPlacement.height, c.height);
        EXPECT_TRUE(t.windows.mainPlacement.rounded);
        EXPECT_EQ(t.windows.mainPlacement.cornerRadius, 16);
        EXPECT_EQ(t.windows.title, L"Varnel");
        ASSERT_EQ(t.windows.timers.size(), 1U);
        EXPECT_EQ(t.windows.timers[0].first, 6000);
    }
    // With workArea left alone, the fake's default 1920×1040 area is used.
    TestApp t;
    t.app->Start();
    // initAppNormally answers empty and arms a second timer; the first one is not replaced.
    EXPECT_EQ(t.Main(L"{\"method\":\"initAppNormally\"}"), L"");
    EXPECT_EQ(t.windows.timers.size(), 2U) << "every layout arms the six-second timer again";
}

TEST(BridgeTest, WindowOpeningRows)
{
    TestApp t;
    // Fixed at 1920×1040 because the sizes below depend on it: the trend window takes the area's
    // full height of 1040.
    t.windows.workArea = {0, 0, 1920, 1040};
    t.app->Start();
    struct Case {
        const wchar_t *request;
        std::string url;
        int width, height;
    };
    const Case cases[] = {
        {L"{\"method\":\"GetDataAnalysis\"}", "http://service.test/html/pageForPc/pageForTrend3_2.html", 1366,
         1040},
        {L"{\"method\":\"GetNewLottery\"}", "http://service.test/html/pageForPc/pageForNewLottery.html", 1250,
         728},
        {L"{\"method\":\"GetDanMa\"}", "http://service.test/html/pageForPc/pageForAutoAdvice.html", 550, 320},
        {L"{\"method\":\"getLotLevel\",\"lotCategoryId\":\"3\",\"qiHao\":\"2026001\",\"lotteryCategory\":"
         L"\"Magic3\"}",
         "http://service.test/html/pageForPc/"
         "pageForLotDetail.html?lotCategoryId=3&qiHao=2026001&lotteryCategory=Magic3",
         720, 550},
        {L"{\"method\":\"showKnowledgeWin\"}", "qel://base/html/pageForKnowledge.html", 1250, 728},
        {L"{\"method\":\"showProfileWin\",\"src\":\"http://x.test/p\"}", "http://x.test/p", 700, 600},
        {L"{\"method\":\"showUserCenterWin\",\"userInfo\":\"u1\"}",
         "qel://base/html/pageForUserCenter.html?userInfo=u1", 700, 600},
        {L"{\"method\":\"showCalcWin\"}", "qel://base/html/pageForCalc.html", 800, 700},
        {L"{\"method\":\"aboutQel\"}", "qel://res/about.html", 550, 320},
        {L"{\"method\":\"showLuckyWin\"}", "qel://res/lucky.html", 550, 320},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared so that each case sees only the window its own request opened.
        t.windows.windows.clear();
        EXPECT_EQ(t.Main(c.request), L"");
        ASSERT_EQ(t.windows.windows.size(), 1U);
        EXPECT_TRUE(t.windows.windows[0].modal);
        EXPECT_EQ(t.windows.windows[0].url, c.url);
        EXPECT_EQ(t.windows.windows[0].placement.width, c.width);
        EXPECT_EQ(t.windows.windows[0].placement.height, c.height);
        // Windows opened by a request take focus, unlike the notice in the next test.
        EXPECT_TRUE(t.windows.windows[0].placement.takesFocus) << "the user opened it";
    }
    t.windows.windows.clear();
    // The name exists in the main table but opens no window there, while the pop-up table's row of
    // the same name is a separate method.
    EXPECT_EQ(t.Main(L"{\"method\":\"getLotDetailById\"}"), L"");
    EXPECT_TRUE(t.windows.windows.empty()) << "the main window's getLotDetailById does nothing";
}

// The second showQelInfoWin opens nothing, so only one window is recorded.
TEST(BridgeTest, NoticeWindowOpensOncePerRun)
{
    TestApp t;
    t.windows.workArea = {0, 0, 1920, 1040};
    t.app->Start();
    EXPECT_EQ(t.Main(L"{\"method\":\"showQelInfoWin\"}"), L"");
    EXPECT_EQ(t.Main(L"{\"method\":\"showQelInfoWin\"}"), L"");
    ASSERT_EQ(t.windows.windows.size(), 1U);
    const OpenedWindow &notice = t.windows.windows[0];
    // Shown modeless, so the fake keeps the window in modeless instead of running it as a modal.
    EXPECT_FALSE(notice.modal);
    EXPECT_EQ(notice.url, "http://service.test/html/pageForPc/pageForAdviceForYou.html");
    // Placed against the bottom-right corner of the 1920×1040 work area.
    EXPECT_EQ(notice.placement.x + notice.placement.width, 1920);
    EXPECT_EQ(notice.placement.y + notice.placement.height, 1040);
    EXPECT_FALSE(notice.placement.rounded);
    EXPECT_FALSE(notice.placement.takesFocus) << "it opens by itself";
}

TEST(BridgeTest, ModalPopupServesItsOwnTableAndContext)
{
    TestApp t;
    t.app->Start();
    // The fake feeds these to the pop-up one by one while the aboutQel modal is running, and
    // records each reply in order.
    t.windows.popupRequests = {
        L"{\"method\":\"getConfig\"}", L"{\"method\":\"moveWin\",\"deltaLeft\":5,\"deltaTop\":-3}",
        L"{\"method\":\"Filter\"}",    L"{\"method\":\"Exit\"}",
        L"{\"method\":\"exit\"}",      L"garbage"};
    EXPECT_EQ(t.Main(L"{\"method\":\"aboutQel\"}"), L"");
    ASSERT_EQ(t.windows.popupReplies.size(), 6U);
    // getConfig answers with the game and the service website, read from the pop-up's context.
    EXPECT_EQ(t.windows.popupReplies[0], L"{productName:\"Magic3\",website:\"http://service.test\"}");
    EXPECT_EQ(t.windows.popupReplies[1], L"{flag:\"ok\",msg:\"moved\"}");
    // moveWin hands deltaLeft and deltaTop on to MovePopupBy as dx and dy, negative values
    // included.
    EXPECT_EQ(t.windows.moves, (std::vector<std::pair<int, int>>{{5, -3}}));
    // A name the pop-up table lacks gets an empty reply, not the no-such-method error the main
    // window gives.
    EXPECT_EQ(t.windows.popupReplies[2], L"") << "the pop-up's table has no Filter";
    EXPECT_EQ(t.windows.popupReplies[3], L"") << "nor the main window's Exit";
    EXPECT_EQ(t.windows.mainClosed, 0);
    // The lowercase "exit" closes the pop-up and leaves the main window open.
    EXPECT_EQ(t.windows.popupReplies[4], L"");
    EXPECT_EQ(t.windows.popupsClosed, 1);
    // Text that does not parse also gets an empty reply from the pop-up.
    EXPECT_EQ(t.windows.popupReplies[5], L"");
    // Once closed, the pop-up is no longer found at address 2.
    EXPECT_EQ(t.app->FindWindow(2), nullptr) << "a closed pop-up no longer answers its bridge address";
}

// SystemEvent passes minimize and close to the window system and answers ok for each.
TEST(BridgeTest, SystemEventsAndShellOpen)
{
    TestApp t;
    EXPECT_EQ(t.Main(L"{\"method\":\"SystemEvent\",\"dataType\":\"minimize\"}"),
              L"{flag:\"ok\",msg:\"done\"}");
    EXPECT_EQ(t.windows.minimised, 1);
    EXPECT_EQ(t.Main(L"{\"method\":\"SystemEvent\",\"dataType\":\"close\"}"), L"{flag:\"ok\",msg:\"done\"}");
    EXPECT_EQ(t.windows.mainClosed, 1);
    // A toolName that the settings database does not list opens nothing, shell characters and all.
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenShell\",\"toolName\":\"calc; rm -rf /\"}"), L"");
    EXPECT_TRUE(t.windows.opened.empty()) << "no tool of the settings database: refused";
    // A URL with ? and & reaches OpenWithDefaultApplication unchanged, as one string.
    EXPECT_EQ(t.Main(L"{\"method\":\"OpenShell\",\"toolName\":\"http://service.test/a?b=1&c\"}"), L"");
    EXPECT_EQ(t.windows.opened, (std::vector<std::wstring>{L"http://service.test/a?b=1&c"}))
        << "handed over as one target";
}

// The delivered settings database, as staged: the main page's first requests.
TEST(BridgeTest, ConfigurationAndPanelsFromTheStagedDatabase)
{
    // Works on a scratch copy of the staged sys.db, whose path is given to the TestApp as its
    // settings database.
    const basekit::test_support::ScratchCopy database("sys.db");
    TestApp t(database.path().wstring());
    t.app->Start();
    std::wstring config = t.Main(L"{\"method\":\"GetSystemConfig\"}");
    EXPECT_NE(config.find(L"baseDir:\"qel://base\""), std::wstring::npos) << basekit::CStrW2CStrA(config);
    std::wstring panels = t.Main(L"{\"method\":\"GetComponentConfig\",\"productName\":\"Magic3\"}");
    EXPECT_EQ(panels.rfind(L"{size:\"", 0), 0U);
    EXPECT_NE(panels.find(L"children:[{"), std::wstring::npos) << "panels carry their conditions";
    // Asking for Magic3's panels binds that game's chain to the main window's context.
    EXPECT_NE(t.app->mainWindow().context().chain(), nullptr) << "the game is bound";
    // Asking for a game with no plug-in still gets a reply built from the database, and the chain
    // bound before is dropped.
    std::wstring unknownGame = t.Main(L"{\"method\":\"GetComponentConfig\",\"productName\":\"L5Of11\"}");
    EXPECT_EQ(unknownGame.rfind(L"{size:\"", 0), 0U) << "answered from the database without a plug-in";
    EXPECT_EQ(t.app->mainWindow().context().chain(), nullptr);
}

TEST(BridgeTest, AccountRowsReachTheDataService)
{
    // No service address is configured here: the version check answers the connection failure.
    TestApp t;
    EXPECT_EQ(t.Main(L"{\"method\":\"CheckNewClienVersion\"}"), L"{flag:\"error\",msg:\"服务器连接失败！\"}");
    // A password that cannot be stored is refused before anything is sent.
    EXPECT_EQ(t.Main(L"{\"method\":\"logIn\",\"phone\":\"1\",\"email\":\"\",\"password\":\"\\uffff\"}"),
              L"{flag:\"error\",msg:\"用户名或密码中有无法保存的字符，请更换后再试！\"}");
    // Without a stored login the user's information is not asked for.
    EXPECT_EQ(t.Main(L"{\"method\":\"getUserInfo\"}"),
              L"{flag:\"noLocalUserInfo\",msg:\"没有本地用户信息\"}");
}

} // namespace
} // namespace qel::testing
