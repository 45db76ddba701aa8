// The runtime configuration and the settings requests, on the delivered database.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "basekit/json_util.h"
#include "basekit/system_info_util.h"
#include "basekit/text_convert.h"
#include "settings/dictionary_handlers.h"
#include "settings/system_config_handlers.h"
#include "settings_test_database.h"

namespace qel::testing {
namespace {

using basekit::JsonUtil;
using basekit::TextMap;

Json::Value Request(const std::wstring &text)
{
    return JsonUtil::JsonStrToJsonObj(text);
}

// Runs the settings handlers on the delivered database and reads their effects from the base
// fixture: runtime_ holds the installed configuration, Setting reads a stored row, Exec changes
// rows, and host_ records calls to the fatal hook.
class SettingsHandlersTest : public SettingsDatabaseTest {
protected:
    // Uses a fresh context on each call; most tests ignore the reply text and check what was
    // installed in runtime_ instead.
    std::wstring GetSystemConfig()
    {
        SettingsContext context = Context();
        return OnGetSystemConfig(context, Request(L"{\"method\":\"GetSystemConfig\"}"));
    }

    // The configuration the delivered database gives, worked out from its rows.
    TextMap ExpectedConfig()
    {
        // The product entries come from the current product's row, and lotteryCategory joins its
        // name and flag, so Magic3 and Fc give Magic3_Fc. The two version entries are read back
        // from the database, and winVersion comes from the running system.
        return {
            {L"key", L"dorn-tech-kor"},
            {L"currentProduct", L"Magic3"},
            {L"currentArea", L"1"},
            {L"currentFlag", L"Fc"},
            {L"switchTimes", L"0"},
            {L"host", L"service.test"},
            {L"port", L"568"},
            {L"showTip", L"true"},
            {L"showResultMsg", L"true"},
            {L"showUpgradeMsg", L"true"},
            {L"lotFormat", L"format0"},
            {L"mainProVersion", Setting(L"mainProVersion")},
            {L"maxProVersion", Setting(L"maxProVersion")},
            {L"skinUrl", L""},
            {L"phone", L""},
            {L"email", L""},
            {L"pswd", L""},
            {L"niCheng", L""},
            {L"lotteryCategory", L"Magic3_Fc"},
            {L"productName", L"Magic3"},
            {L"productCnName", L"福彩3D"},
            {L"area", L"1"},
            {L"version", L"1.0.0"},
            {L"flag", L"Fc"},
            {L"category", L"digit"},
            {L"website", L"http://service.test"},
            {L"baseDir", L"qel://base"},
            {L"width", L"1366"},
            {L"height", L"728"},
            {L"left", L"100"},
            {L"top", L"50"},
            {L"screenClientAreaX", L"1920"},
            {L"screenClientAreaY", L"1040"},
            {L"winVersion", basekit::SystemInfoUtil::GetSystemName()},
        };
    }
};

// One call is checked three ways: the installed map, the reply as that same map in JSON text, and
// no fatal call. The empty check keeps the two version entries from matching only because both are
// empty text.
TEST_F(SettingsHandlersTest, SystemConfigIsBuiltInstalledAndAnswered)
{
    const std::wstring reply = GetSystemConfig();
    const TextMap expected = ExpectedConfig();
    EXPECT_FALSE(Setting(L"mainProVersion").empty());
    EXPECT_EQ(runtime_, expected);
    EXPECT_EQ(reply, JsonUtil::MapToJsonStr(expected));
    EXPECT_EQ(host_.fatalCalls, 0);
}

// Debug mode is on only for the exact text "true". Then the host, port and web address come from
// the stored rows, while "false", "TRUE" or an empty value keep the built-in ones.
TEST_F(SettingsHandlersTest, ServiceAddressComesFromTheDatabaseOnlyInDebugMode)
{
    service_->dao().SaveParameters({{L"host", L"db.example"}, {L"port", L"9000"}});
    Exec("insert into systeminfo values ('website', 'http://db.example:9000', 'sys')");
    struct Case {
        const wchar_t *debug;
        const wchar_t *host;
        const wchar_t *port;
        const wchar_t *website;
    };
    for (const Case &c : {Case{L"true", L"db.example", L"9000", L"http://db.example:9000"},
                          Case{L"false", L"service.test", L"568", L"http://service.test"},
                          Case{L"TRUE", L"service.test", L"568", L"http://service.test"},
                          Case{L"", L"service.test", L"568", L"http://service.test"}}) {
        SCOPED_TRACE(basekit::CStrW2CStrA(c.debug));
        settings_[L"debug"] = c.debug;
        GetSystemConfig();
        EXPECT_EQ(runtime_.at(L"host"), c.host);
        EXPECT_EQ(runtime_.at(L"port"), c.port);
        EXPECT_EQ(runtime_.at(L"website"), c.website);
    }
    // Without a stored web address the built-in one stands also in debug mode.
    Exec("delete from systeminfo where parameterName = 'website'");
    settings_[L"debug"] = L"true";
    GetSystemConfig();
    EXPECT_EQ(runtime_.at(L"website"), L"http://service.test");
}

// A stored width of 800 replaces the built-in 1366, while the height, which is not stored, keeps
// 728. Of the rows named after games, only the current product's (Magic3) is installed.
TEST_F(SettingsHandlersTest, StoredWindowValuesAreKeptAndTheGamesOwnParameterIsRead)
{
    Exec("insert into systeminfo values ('width', '800', 'sys'), ('baseDir', 'stored', 'sys'), "
         "('Magic3', 'own', NULL), ('Array5', 'other', NULL)");
    GetSystemConfig();
    EXPECT_EQ(runtime_.at(L"width"), L"800");
    EXPECT_EQ(runtime_.at(L"height"), L"728");
    EXPECT_EQ(runtime_.at(L"baseDir"), L"stored");
    EXPECT_EQ(runtime_.at(L"Magic3"), L"own");
    EXPECT_EQ(runtime_.count(L"Array5"), 0u);
}

// Backslashes in the context's base address become forward slashes; the handler needs nothing from
// the request here.
TEST_F(SettingsHandlersTest, BaseAddressUsesForwardSlashes)
{
    SettingsContext context = Context();
    context.baseUrl = L"C:\\stage\\base";
    OnGetSystemConfig(context, Json::Value());
    EXPECT_EQ(runtime_.at(L"baseDir"), L"C:/stage/base");
}

// A current product with no products row leaves out its entries, here productName and
// lotteryCategory. The stored and built-in values are still installed, and the program is not
// ended.
TEST_F(SettingsHandlersTest, WithoutACurrentProductOnlyTheSettingsAndBuiltInValuesRemain)
{
    Exec("update systeminfo set parameterValue='NoSuchGame' where parameterName='currentProduct'");
    GetSystemConfig();
    EXPECT_EQ(runtime_.count(L"productName"), 0u);
    EXPECT_EQ(runtime_.count(L"lotteryCategory"), 0u);
    EXPECT_EQ(runtime_.at(L"currentProduct"), L"NoSuchGame");
    EXPECT_EQ(runtime_.at(L"host"), L"service.test");
    EXPECT_EQ(host_.fatalCalls, 0);
}

// The identity row named key must hold the delivered value and carry the sys flag. The cases run
// in turn on one database, so each later case also keeps the earlier cases' changes.
TEST_F(SettingsHandlersTest, AWrongOrMissingIdentityMarkerEndsTheProgramWithANonZeroStatus)
{
    struct Case {
        const char *label;
        const char *sql;
    };
    const Case cases[] = {
        {"wrong", "update systeminfo set parameterValue='someone-else' where parameterName='key'"},
        {"not a sys row", "update systeminfo set flag=NULL where parameterName='key'"},
        {"missing", "delete from systeminfo where parameterName='key'"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        Exec(c.sql);
        // A marker map and a zeroed count show that the failure reaches the fatal hook exactly
        // once and installs nothing.
        runtime_ = {{L"before", L"kept"}};
        host_.fatalCalls = 0;
        const std::wstring reply = GetSystemConfig();
        EXPECT_EQ(host_.fatalCalls, 1);
        EXPECT_EQ(host_.fatalMessage, L"程序出错！");
        EXPECT_NE(host_.fatalStatus, 0);
        // The error reply uses bare keys, not strict JSON.
        EXPECT_EQ(reply, L"{flag:\"error\",msg:\"程序出错！\"}");
        EXPECT_EQ(runtime_, (TextMap{{L"before", L"kept"}})); // nothing installed
    }
}

// The service is rebuilt because it was made from the earlier settings. The reply must name the
// missing path along with SQLite's open error, and the fatal hook, which a missing identity row
// triggers, is not called.
TEST_F(SettingsHandlersTest, AnUnopenedDatabaseIsAFailedReadNotAMissingIdentity)
{
    settings_[L"sysDb"] = (folder_ / "missing.db").wstring();
    service_ = std::make_unique<CSystemService>(settings_);
    ::testing::internal::CaptureStderr();
    const std::wstring reply = GetSystemConfig();
    ::testing::internal::GetCapturedStderr();
    EXPECT_NE(reply.find(L"设置数据库无法读取：" + (folder_ / "missing.db").wstring() +
                         L"（unable to open database file"),
              std::wstring::npos)
        << basekit::UnicodeToUTF8Str(reply);
    EXPECT_EQ(host_.fatalCalls, 0);
}

// Each row is an object holding one setting, and an empty reply means success. Turning debug mode
// on afterwards shows the saved host being read back into the configuration.
TEST_F(SettingsHandlersTest, SaveConfigStoresWhatItWasGiven)
{
    SettingsContext context = Context();
    const std::wstring reply = OnSaveConfig(
        context,
        Request(L"{\"method\":\"SaveConfig\",\"name\":\"net_setting\",\"productName\":\"Magic3\","
                L"\"rows\":[{\"host\":\"10.0.0.7\"},{\"port\":\"8080\"},{\"lotFormat\":\"format2\"}]}"));
    EXPECT_EQ(reply, L"");
    EXPECT_EQ(Setting(L"host"), L"10.0.0.7");
    EXPECT_EQ(Setting(L"port"), L"8080");
    EXPECT_EQ(Setting(L"lotFormat"), L"format2");
    settings_[L"debug"] = L"true";
    GetSystemConfig();
    EXPECT_EQ(runtime_.at(L"host"), L"10.0.0.7");
    EXPECT_EQ(runtime_.at(L"lotFormat"), L"format2");
}

// A server or port that no request could use is refused with the page's words and stores
// nothing; from the data service's configuration update it is left out.
TEST_F(SettingsHandlersTest, AServiceAddressNoRequestCouldUseIsNeverStored)
{
    const std::wstring host = Setting(L"host");
    const std::wstring port = Setting(L"port");
    SettingsContext context = Context();
    // A host with a space and a port one above 65535 are each refused with an error reply.
    EXPECT_EQ(OnSaveConfig(context, Request(L"{\"rows\":[{\"host\":\"a b\"},{\"port\":\"568\"}]}")),
              JsonUtil::Msg(L"error", L"服务器须为主机名或IP地址（IPv6地址加方括号）！"));
    EXPECT_EQ(OnSaveConfig(context, Request(L"{\"rows\":[{\"host\":\"x.example\"},{\"port\":\"65536\"}]}")),
              JsonUtil::Msg(L"error", L"端口须为1～65535的整数！"));
    // A host written with a scheme and a slash is not a bare host name, so the update drops it
    // while still storing showTip.
    ApplySystemConfigs(context, std::wstring(L"[{\"host\":\"http://x.example/\",\"showTip\":\"false\"}]"));
    EXPECT_EQ(Setting(L"host"), host);
    EXPECT_EQ(Setting(L"port"), port);
    EXPECT_EQ(Setting(L"showTip"), L"false") << "the rest of the update is applied";
}

// Within one object only the member that comes first by name is stored: showResultMsg sorts before
// showTip, so it becomes false and showTip keeps true.
TEST_F(SettingsHandlersTest, SaveConfigStoresTheFirstMemberByNameOfEachObject)
{
    SettingsContext context = Context();
    OnSaveConfig(context, Request(L"{\"rows\":[{\"showTip\":\"false\",\"showResultMsg\":\"false\"}]}"));
    EXPECT_EQ(Setting(L"showResultMsg"), L"false");
    EXPECT_EQ(Setting(L"showTip"), L"true");
}

// None of these requests holds a storable setting, so each gives an empty reply and changes
// nothing. A row naming key is refused like the rest.
TEST_F(SettingsHandlersTest, SaveConfigSkipsWhatIsNoSetting)
{
    struct Case {
        const char *label;
        const wchar_t *request;
    };
    const Case cases[] = {
        {"empty object", L"{\"rows\":[{}]}"},
        {"not objects", L"{\"rows\":[1,\"showTip\",[\"showTip\"],null]}"},
        {"rows not an array", L"{\"rows\":{\"showTip\":\"false\"}}"},
        {"no rows", L"{}"},
        {"not JSON", L"showTip=false"},
        {"identity marker", L"{\"rows\":[{\"key\":\"other\"}]}"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.label);
        SettingsContext context = Context();
        EXPECT_EQ(OnSaveConfig(context, Request(c.request)), L"");
        EXPECT_EQ(Setting(L"showTip"), L"true");
        EXPECT_EQ(Setting(L"key"), L"dorn-tech-kor");
    }
    // An empty object among real rows does not stop them.
    SettingsContext context = Context();
    OnSaveConfig(context, Request(L"{\"rows\":[{},{\"showTip\":\"false\"}]}"));
    EXPECT_EQ(Setting(L"showTip"), L"false");
}

// Numbers and booleans are stored as text, 9001 as "9001" and false as "false".
TEST_F(SettingsHandlersTest, SaveConfigStoresNumbersAndBooleansAsText)
{
    SettingsContext context = Context();
    OnSaveConfig(context, Request(L"{\"rows\":[{\"port\":9001},{\"showTip\":false}]}"));
    EXPECT_EQ(Setting(L"port"), L"9001");
    EXPECT_EQ(Setting(L"showTip"), L"false");
}

// After the ok reply, the next configuration carries the new game, its Chinese name from its
// products row, and the category Fc6Of33_Fc.
TEST_F(SettingsHandlersTest, ToggleSwitchesTheCurrentGame)
{
    SettingsContext context = Context();
    EXPECT_EQ(OnToggle(context, Request(L"{\"method\":\"Toggle\",\"productName\":\"Fc6Of33\",\"area\":\"1\","
                                        L"\"flag\":\"Fc\"}")),
              L"{flag:\"ok\",msg:\"正在切换中...\"}");
    GetSystemConfig();
    EXPECT_EQ(runtime_.at(L"productName"), L"Fc6Of33");
    EXPECT_EQ(runtime_.at(L"productCnName"), L"双色球");
    EXPECT_EQ(runtime_.at(L"lotteryCategory"), L"Fc6Of33_Fc");
}

// With the currentFlag row deleted, the toggle cannot store the game and answers with the failure
// reply.
TEST_F(SettingsHandlersTest, ToggleThatCannotStoreTheGameSaysSo)
{
    Exec("delete from systeminfo where parameterName='currentFlag'");
    SettingsContext context = Context();
    EXPECT_EQ(OnToggle(context, Request(L"{\"productName\":\"Fc6Of33\",\"area\":\"1\",\"flag\":\"Fc\"}")),
              L"{flag:\"error\",msg:\"切换失败！\"}");
}

// Entries are ordered by key as text, so 2 comes before 21 and 2103 before 22. Keys are bare and
// values are quoted.
TEST_F(SettingsHandlersTest, DictionaryReplyText)
{
    SettingsContext context = Context();
    EXPECT_EQ(OnGetDict(context, Request(L"{\"method\":\"GetDict\",\"productName\":\"Magic3\"}")),
              L"{1:\"全国彩票\",2:\"地方彩票\",21:\"华东地区\",2101:\"华东联销\",2102:\"江苏\",2103:\"浙江\","
              L"22:\"华北地区\",2201:\"北京\",2202:\"天津\",baoLiu:\"保留\",dataSourceNew:\"全新号码\","
              L"dataSourceOld:\"大底号码\",hot:\"热门彩票\",paiChu:\"排除\",zhiXuan:\"直选\",zuLiu:\"组六\","
              L"zuSan:\"组三\"}");
}

// With the lotArea rows gone, Fc6Of33 gets only the four entries its reply shares with Magic3's.
TEST_F(SettingsHandlersTest, DictionaryOfAGameWithoutOwnRows)
{
    Exec("delete from dict where type='lotArea'");
    SettingsContext context = Context();
    EXPECT_EQ(OnGetDict(context, Request(L"{\"productName\":\"Fc6Of33\"}")),
              L"{baoLiu:\"保留\",dataSourceNew:\"全新号码\",dataSourceOld:\"大底号码\",paiChu:\"排除\"}");
}

// The tip is found whether the id arrives as text or as a number; an unknown id gives size 0 and
// an empty list.
TEST_F(SettingsHandlersTest, TipReplyText)
{
    const std::wstring expected =
        L"{size:\"1\",children:[{example:\"号码258的和值为15。\","
        L"explanation:\"三个号码之和（0～27）。\",remarks:\"勾选“容错”后，不满足该条件的"
        L"号码计入容错数，不超过最大容错数时保留。\"}]}";
    for (const wchar_t *request : {L"{\"id\":\"1010\"}", L"{\"id\":1010}"}) {
        SettingsContext context = Context();
        EXPECT_EQ(OnGetTip(context, Request(request)), expected);
    }
    SettingsContext context = Context();
    EXPECT_EQ(OnGetTip(context, Request(L"{\"id\":\"none\"}")), L"{size:\"0\",children:[]}");
}

// char(10) stores a real newline. In the reply the quote, newline and backslash are each escaped
// with a backslash, and the NULL example and remarks become empty text.
TEST_F(SettingsHandlersTest, TipTextsAreEscapedForThePage)
{
    Exec("update base_config set explanation='say \"hi\"' || char(10) || 'back\\slash', example=NULL, "
         "remarks=NULL "
         "where id=1010");
    SettingsContext context = Context();
    EXPECT_EQ(OnGetTip(context, Request(L"{\"id\":\"1010\"}")),
              L"{size:\"1\",children:[{example:\"\",explanation:\"say "
              L"\\\"hi\\\"\\nback\\\\slash\",remarks:\"\"}]}");
}

// rfind from position 0 checks only that the reply starts with the count 87 and the first example.
// The second search shows that bigSmallDingWei is not among the zuLiu explanations.
TEST_F(SettingsHandlersTest, IndexExplanationsOfAPlayType)
{
    SettingsContext context = Context();
    const std::wstring reply =
        OnGetIndexExplanation(context, Request(L"{\"productName\":\"Magic3\",\"castType\":\"zuLiu\"}"));
    EXPECT_EQ(reply.rfind(L"{size:\"87\",children:[{example:\"选0、1、2、3时，123保留，124被过滤。\",", 0),
              0u);
    EXPECT_EQ(reply.find(L"moduleName:\"bigSmallDingWei\""), std::wstring::npos);
}

// Width and height come from the configuration the first call installed, 1366 and 728 here.
TEST_F(SettingsHandlersTest, SystemInfoReply)
{
    GetSystemConfig();
    SettingsContext context = Context();
    const std::wstring bits = basekit::SystemInfoUtil::Is64BitOS() != 0 ? L"64位" : L"32位";
    EXPECT_EQ(OnGetSystemInfo(context, Json::Value()),
              L"{bit:\"" + bits + L"\",height:\"728\",systemName:\"" +
                  JsonUtil::Escape(basekit::SystemInfoUtil::GetSystemName()) + L"\",width:\"1366\"}");
}

// Before any configuration is installed the reply is an empty object; afterwards it is the
// installed map.
TEST_F(SettingsHandlersTest, GetConfigAnswersTheRuntimeConfiguration)
{
    SettingsContext context = Context();
    EXPECT_EQ(OnGetConfig(context, Json::Value()), L"{}");
    GetSystemConfig();
    EXPECT_EQ(OnGetConfig(context, Json::Value()), JsonUtil::MapToJsonStr(ExpectedConfig()));
}

// Only the first object is applied: its version and flag are stored and installed, its key is
// refused in both places, and the second object's showTip stays true.
TEST_F(SettingsHandlersTest, ApplySystemConfigsStoresTheFirstObjectsMembers)
{
    GetSystemConfig();
    SettingsContext context = Context();
    EXPECT_EQ(ApplySystemConfigs(context,
                                 std::wstring(L"[{\"maxProVersion\":\"2.0.0\",\"showUpgradeMsg\":\"false\","
                                              L"\"key\":\"evil\"},{\"showTip\":\"false\"}]")),
              L"");
    EXPECT_EQ(Setting(L"maxProVersion"), L"2.0.0");
    EXPECT_EQ(Setting(L"showUpgradeMsg"), L"false");
    EXPECT_EQ(Setting(L"showTip"), L"true");
    EXPECT_EQ(Setting(L"key"), L"dorn-tech-kor");
    EXPECT_EQ(runtime_.at(L"maxProVersion"), L"2.0.0");
    EXPECT_EQ(runtime_.at(L"key"), L"dorn-tech-kor");
}

// A tool is a program the desktop may be asked to open: the data service must not name one.
TEST_F(SettingsHandlersTest, NoRequestChangesAToolOfTheDatabase)
{
    Exec("insert into systeminfo (parameterName, parameterValue, flag) values "
         "('calcTool', '/opt/varnel/tools/calc', 'tool'), ('emptyTool', '', 'tool')");
    SettingsContext context = Context();
    // Apply, save and a direct dao update all try to change calcTool. The update returning 0 and
    // the unchanged row show that none of them wrote it, while showTip from the same apply went
    // through. QueryTools skips the empty tool.
    ApplySystemConfigs(context, std::wstring(L"[{\"calcTool\":\"/usr/bin/xterm\",\"showTip\":\"false\"}]"));
    OnSaveConfig(context, JsonUtil::JsonStrToJsonObj(L"{\"rows\":[{\"calcTool\":\"/usr/bin/xterm\"}]}"));
    EXPECT_EQ(service_->dao().UpdateSystemParam(L"calcTool", L"/usr/bin/xterm"), 0);
    EXPECT_EQ(Setting(L"showTip"), L"false");
    EXPECT_EQ(Setting(L"calcTool"), L"/opt/varnel/tools/calc");
    EXPECT_EQ(service_->dao().QueryTools(), std::vector<std::wstring>{L"/opt/varnel/tools/calc"});
}

// None of these texts is an array whose first element is an object with members; the last one is
// truncated. Nothing is stored, and runtime_ stays empty because no configuration was asked for.
TEST_F(SettingsHandlersTest, ApplySystemConfigsIgnoresWhatIsNotASettingsArray)
{
    for (const wchar_t *text : {L"", L"not json", L"{\"maxProVersion\":\"2\"}", L"[]", L"[\"maxProVersion\"]",
                                L"[{}]", L"[{\"maxProVersion\":\"2\""}) {
        SCOPED_TRACE(basekit::CStrW2CStrA(text));
        SettingsContext context = Context();
        EXPECT_EQ(ApplySystemConfigs(context, std::wstring(text)), L"");
        // The delivered database gives both version rows one value, so equal values here mean
        // maxProVersion was not stored.
        EXPECT_EQ(Setting(L"maxProVersion"), Setting(L"mainProVersion"));
        EXPECT_TRUE(runtime_.empty());
    }
}

} // namespace
} // namespace qel::testing
