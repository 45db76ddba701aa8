// The program's data-service client against the stand-in service on 127.0.0.1: every catalogue
// row as it arrives, every failure the service can show, and past draws reaching a real chain.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>
#include <thread>

#include <gtest/gtest.h>

#include "basekit/http_client.h"
#include "basekit/json_util.h"
#include "basekit/string_split.h"
#include "basekit/text_convert.h"
#include "dataservice/data_service_client.h"
#include "dataservice/feedback_handler.h"
#include "dataservice/history_handlers.h"
#include "dataservice/prize_handlers.h"
#include "dataservice/user_identifier.h"
#include "draw_replies.h"
#include "filter/filter_context.h"
#include "standin_in_thread.h"
#include "standin_server.h"
#include "support/closed_port.h"
#include "support/saved_variable.h"

namespace {

using basekit::JsonUtil;
using qel::DataServiceClient;
using qel::standin::Failure;

// The exact reply that every handler and PassThrough give when the exchange with the service
// fails, whatever the cause; the failure tests compare against it byte for byte.
const std::wstring kFailed = L"{flag:\"error\",msg:\"服务器连接失败！\"}";

Json::Value Request(const std::wstring &text)
{
    return JsonUtil::JsonStrToJsonObj(text);
}

class DataServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        config_ = {{L"host", L"127.0.0.1"},
                   {L"port", std::to_wstring(standin_.port())},
                   {L"lotteryCategory", L"Magic3_Fc"},
                   {L"mainProVersion", L"1.0.0"}};
        // The timing checks below expect every failure to come back within 1500 ms with these
        // settings.
        client_.SetTimeouts({1000, 500});
    }
    qel::standin::ReceivedRequest Last() const
    {
        auto received = standin_.server().Received();
        // A default-constructed request when nothing arrived, so the field checks fail with a
        // message instead of indexing an empty list.
        return received.empty() ? qel::standin::ReceivedRequest{} : received.back();
    }

    // Declaration order matters: members are initialised in this order, and client_ is built from
    // config_, which must already exist; standin_ comes first because SetUp reads its port.
    qel::testing::StandinInThread standin_;
    basekit::TextMap config_;
    // The user id returned here shows up as userName "user-1" in the expected params.
    DataServiceClient client_{config_, [] { return std::wstring(L"user-1"); }};
};

struct RowCase {
    const char *method;
    std::wstring request;
    basekit::TextMap supplied;
    const char *verb;
    const char *path;
    const char *param; // as the service decodes it
};

// The expected clientId member, spliced into the param strings by adjacent-literal concatenation.
#define C_ID "\"clientId\":\"dorn-tech.pc.kor\""

TEST_F(DataServiceTest, EveryCatalogueRowArrivesWithItsPathAndParam)
{
    // The rows show how the client rewrites requests. Quoted integers such as "30" or "2024001"
    // become bare numbers, while ids such as lotCategoryId stay quoted. GetQiHaoList renames
    // lotteryCategory to lotCategory and uses the configured category when it is null or absent.
    // byDay sends an empty param. zjCheck drops redStr. The rows with supplied values produce
    // objects with unquoted keys.
    const std::vector<RowCase> cases = {
        {"GetDataAnalysis",
         LR"({"productName":"Fc6Of33_Fc","type":"byQiShu","rowNumber":"30"})",
         {},
         "GET",
         "/lot/getDataAnalysis",
         R"({"productName":"Fc6Of33_Fc","type":"byQiShu","rowNumber":30,)" C_ID "}"},
        {"GetDataAnalysis",
         LR"({"productName":"Magic3_Fc","type":"byQiHao","beginQiHao":"2024001","endQiHao":"2024010"})",
         {},
         "GET",
         "/lot/getDataAnalysis",
         R"({"productName":"Magic3_Fc","type":"byQiHao","beginQiHao":2024001,"endQiHao":2024010,)" C_ID "}"},
        {"GetDataAnalysis",
         LR"({"productName":"Magic3_Fc","type":"byDay"})",
         {},
         "GET",
         "/lot/getDataAnalysis",
         ""},
        {"InstallOldDataForRuleOut",
         LR"({"type":"byQiShu","rowNumber":100,"productName":"Magic3_Fc"})",
         {},
         "GET",
         "/lot/getDataAnalysis",
         R"({"productName":"Magic3_Fc","type":"byQiShu","rowNumber":100,)" C_ID "}"},
        {"getDanMa", L"{}", {}, "GET", "/lot/getDanMa", R"({"lotteryCategory":"Magic3_Fc",)" C_ID "}"},
        {"GetQiHaoList",
         LR"({"lastest":"30"})",
         {},
         "GET",
         "/lot/getQiHaoList",
         R"({"lotCategory":"Magic3_Fc",)" C_ID R"(,"lastest":30})"},
        {"GetQiHaoList",
         LR"({"lotteryCategory":"Tc5Of35_Tc","lastest":"30"})",
         {},
         "GET",
         "/lot/getQiHaoList",
         R"({"lotCategory":"Tc5Of35_Tc",)" C_ID R"(,"lastest":30})"},
        {"GetQiHaoList",
         LR"({"lotteryCategory":null,"lastest":"5"})",
         {},
         "GET",
         "/lot/getQiHaoList",
         R"({"lotCategory":"Magic3_Fc",)" C_ID R"(,"lastest":5})"},
        {"GetNewLottery", L"{}", {}, "GET", "/lot/getNewLottery", "{" C_ID R"(,"clientVersion":"1.0.0"})"},
        {"GetLastLottery",
         LR"({"productName":"Magic3_Fc"})",
         {},
         "GET",
         "/lot/getLotteryByLotCategory",
         R"({"productName":"Magic3_Fc",)" C_ID "}"},
        {"getLotLevel",
         LR"({"lotteryCategory":"Fc6Of33_Fc"})",
         {},
         "GET",
         "/lot/getLotLevel",
         "{" C_ID R"(,"lotteryCategory":"Fc6Of33_Fc"})"},
        {"getLotDetailById",
         LR"({"lotCategoryId":"4","qiHao":"2024005"})",
         {},
         "GET",
         "/lot/getLotteryByLotCategoryId",
         R"({"lotCategoryId":"4",)" C_ID R"(,"qiHao":"2024005"})"},
        {"getLotCategory", L"{}", {}, "GET", "/lot/getLotCategory", "{" C_ID "}"},
        {"zjCheck",
         LR"({"lotteryCategory":"Fc6Of33_Fc","qiHao":"2024003","redStr":"01"})",
         {},
         "GET",
         "/lot/checkZj",
         R"({"lotteryCategory":"Fc6Of33_Fc",)" C_ID R"(,"qiHao":"2024003"})"},
        {"touZhuYuSuan",
         LR"({"lotteryCategory":"Tc5Of35_Tc","qiHao":"2024001"})",
         {},
         "GET",
         "/lot/checkZj",
         R"({"lotteryCategory":"Tc5Of35_Tc",)" C_ID R"(,"qiHao":"2024001"})"},
        {"getArticles",
         LR"({"lastestNum":"5","tab":"news & \"tips\""})",
         {},
         "GET",
         "/art/getMoreTypeArticles",
         "{" C_ID R"(,"lastestNum":5,"tab":"news & \"tips\""})"},
        {"updateReadTime", LR"({"articleId":"7"})", {}, "GET", "/art/addOne", "{" C_ID R"(,"articleId":7})"},
        {"getForumInfo", L"{}", {}, "GET", "/art/getForumInfo", "{" C_ID "}"},
        {"getAdById", LR"({"ids":"1,2"})", {}, "GET", "/art/getAds", "{" C_ID R"(,"ids":"1,2"})"},
        {"CheckNewClienVersion",
         L"{}",
         {},
         "GET",
         "/sys/checkNewClienVersion",
         R"({"clientVersion":"1.0.0",)" C_ID "}"},
        // A quote, a backslash, "&", "+", "%" and a line break in what the user wrote.
        {"Feedback",
         LR"({"content":"好 \"a\" \\ & b+c 100%\nend","type":"bug"})",
         {},
         "POST",
         "/sys/feedback",
         R"({"content":"好 \"a\" \\ & b+c 100%\nend","type":"bug","userName":"user-1",)" C_ID "}"},
        {"",
         L"{}",
         {{L"canal", L"official"},
          {L"email", L""},
          {L"osVersion", L"Linux 64"},
          {L"password", L""},
          {L"phone", L"13800000000"},
          {L"productName", L"Magic3_Fc"}},
         "GET",
         "/sys/checkConfigUpdate",
         R"({canal:"official",clientId:"dorn-tech.pc.kor",clientVersion:"1.0.0",email:"",osVersion:"Linux 64",password:"",phone:"13800000000",productName:"Magic3_Fc",userName:"user-1"})"},
        {"getCastWebsite", L"{}", {}, "GET", "/sys/getCastWebsite", R"({clientId:"dorn-tech.pc.kor"})"},
        {"getUserInfo",
         L"{}",
         {{L"email", L"a@b.c"}, {L"password", L"p\"w"}, {L"phone", L""}},
         "GET",
         "/sys/getUserInfo",
         R"({clientId:"dorn-tech.pc.kor",email:"a@b.c",password:"p\"w",phone:"",userName:"user-1"})"},
        {"getTextAdForCastWin",
         L"{}",
         {},
         "GET",
         "/sys/getTextAdForCastWin",
         R"({clientId:"dorn-tech.pc.kor",userName:"user-1"})"},
        {"getVideoUrl",
         L"{}",
         {},
         "GET",
         "/sys/getVideoUrl",
         R"({clientId:"dorn-tech.pc.kor",userName:"user-1"})"},
        {"logIn",
         L"{}",
         {{L"email", L""}, {L"password", L"secret"}, {L"phone", L"13800000000"}},
         "GET",
         "/sys/logIn",
         R"({clientId:"dorn-tech.pc.kor",email:"",password:"secret",phone:"13800000000",userName:"user-1"})"},
        {"changePassword",
         L"{}",
         {{L"email", L""}, {L"newPassword", L"n"}, {L"oldPassword", L"o"}, {L"phone", L"1"}},
         "GET",
         "/sys/changePassword",
         R"({clientId:"dorn-tech.pc.kor",email:"",newPassword:"n",oldPassword:"o",phone:"1",userName:"user-1"})"},
    };
    // Paths are collected rather than methods, because several methods share a path; the catalogue
    // check below only needs each path to have been sent once.
    std::set<std::string> paths;
    for (const RowCase &c : cases) {
        qel::ServiceReply reply = client_.Send(c.method, Request(c.request), c.supplied);
        // On failure the reply text is printed narrowed, next to the method, to show what the
        // client answered.
        EXPECT_TRUE(reply.usable) << c.method << ": " << basekit::CStrW2CStrA(reply.text);
        qel::standin::ReceivedRequest got = Last();
        EXPECT_EQ(got.verb, c.verb) << c.method;
        EXPECT_EQ(got.path, c.path) << c.method;
        EXPECT_EQ(got.param, c.param) << c.method;
        paths.insert(c.path);
    }
    // Every row of the catalogue was sent.
    for (const qel::CatalogueRow &row : qel::ServiceCatalogue()) {
        // A catalogue row whose path no case sends fails here, so every new catalogue row needs a
        // case above.
        EXPECT_TRUE(paths.count(row.path)) << row.path;
    }
}

TEST_F(DataServiceTest, BareValuesThatAreNotIntegersSendNothing)
{
    // None of these is a plain integer: a string whose unescaped text carries quotes and a second
    // member, "3 0", an empty string, an object, and 1.5.
    for (const wchar_t *rowNumber : {L"\"30\\\",\\\"x\\\":\\\"1\"", L"\"3 0\"", L"\"\"", L"{}", L"1.5"}) {
        const std::wstring request =
            std::wstring(L"{\"productName\":\"Magic3_Fc\",\"type\":\"byQiShu\",\"rowNumber\":") + rowNumber +
            L"}";
        qel::ServiceReply reply = client_.Send("GetDataAnalysis", Request(request));
        EXPECT_FALSE(reply.usable);
        // The refusal names the offending field, rowNumber.
        EXPECT_EQ(reply.text, L"{flag:\"error\",msg:\"请求参数rowNumber必须是整数！\"}") << rowNumber;
    }
    // Nothing reached the server, so the check happens before any request is sent.
    EXPECT_TRUE(standin_.server().Received().empty());
}

TEST_F(DataServiceTest, PassThroughRepliesKeepTheirText)
{
    // Decoded once: the Chinese text arrives as the same characters; "error=" inside a good reply
    // is just text.
    std::wstring reply =
        client_.PassThrough("getArticles", Request(LR"({"lastestNum":"1","tab":"error=中文"})"));
    // The Chinese text and the literal "error=" come back unchanged inside a good reply, so the
    // reply is decoded only once and is not treated as an error.
    EXPECT_NE(reply.find(L"\"tab\":\"error=中文\""), std::wstring::npos) << basekit::CStrW2CStrA(reply);
    EXPECT_NE(reply.find(L"样例文章 1"), std::wstring::npos);
}

TEST_F(DataServiceTest, PortsThatAreNotPortsFailAtOnce)
{
    // Each value is either zero, not a number, empty, above 65535, or too large even for 32 bits.
    for (const wchar_t *port : {L"0", L"abc", L"", L"70000", L"99999999999"}) {
        config_[L"port"] = port;
        EXPECT_EQ(client_.PassThrough("getLotCategory", Request(L"{}")), kFailed) << port;
    }
    // An invalid port fails before any connection attempt, so the server records nothing.
    EXPECT_TRUE(standin_.server().Received().empty());
}

using Handler = std::wstring (*)(DataServiceClient &, qel::CFilterContext &, const Json::Value &);

// A processed row of the catalogue: its path, the handler that sends it, and a request of a page.
struct ProcessedRow {
    const char *path;
    Handler handler;
    const wchar_t *request;
};

// Built once on first use. The lambda for OnFeedback captures nothing, so it converts to the
// Handler function pointer even though OnFeedback takes no filter context.
const std::vector<ProcessedRow> &ProcessedRows()
{
    static const std::vector<ProcessedRow> rows = {
        {"/lot/getDataAnalysis", qel::OnGetDataAnalysis,
         LR"({"productName":"Magic3_Fc","type":"byQiShu","rowNumber":"5"})"},
        {"/lot/getDataAnalysis", qel::OnInstallOldDataForRuleOut,
         LR"({"productName":"Magic3_Fc","type":"byQiShu","rowNumber":5})"},
        {"/lot/getDanMa", qel::OnGetDanMa, L"{}"},
        {"/lot/checkZj", qel::OnZjCheck,
         LR"({"lotteryCategory":"Fc6Of33_Fc","qiHao":"2024003","redStr":"01,02,03,04,05,06","blueStr":"07"})"},
        {"/lot/checkZj", qel::OnTouZhuYuSuan,
         LR"({"lotteryCategory":"Fc6Of33_Fc","qiHao":"2024003","redStr":"01,02,03,04,05,06","blueStr":"07",)"
         LR"("zhongRedNum":5,"zhongBlueNum":1,"lotNum":6,"backLotNum":1})"},
        {"/sys/feedback",
         [](DataServiceClient &s, qel::CFilterContext &, const Json::Value &r) {
             return qel::OnFeedback(s, r);
         },
         LR"({"content":"x","type":"bug"})"},
    };
    return rows;
}

// Every processed row answers the connection failure, within the timeout, whatever went wrong;
// the chain is not touched.
TEST_F(DataServiceTest, EveryFailureAnswersTheErrorReplyOnEveryProcessedRow)
{
    // SwitchPlugin binds the Magic3 game's chain. A null chain means the binding failed, and
    // lastError says why.
    qel::CFilterContext filter(L"qel://base");
    filter.SwitchPlugin(L"Magic3");
    ASSERT_NE(filter.chain(), nullptr) << filter.lastError();
    const std::vector<ProcessedRow> &rows = ProcessedRows();
    // Each failure is set on one path at a time, after a Reset, so every other path still answers
    // normally.
    for (Failure failure : {Failure::NotFound, Failure::ServerError, Failure::Stall, Failure::Close,
                            Failure::ErrorBody, Failure::NotJson, Failure::JsonArray, Failure::Empty}) {
        for (const ProcessedRow &row : rows) {
            standin_.server().Reset();
            standin_.server().SetFailure(row.path, failure);
            const auto start = std::chrono::steady_clock::now();
            EXPECT_EQ(row.handler(client_, filter, Request(row.request)), kFailed)
                << row.path << " failure " << static_cast<int>(failure);
            // 1500 ms bounds even Failure::Stall, which can only end through the client's timeout.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1500)) << row.path;
        }
    }
    // A refused connection, and "items" that is not an array.
    standin_.server().Reset();
    // A loopback port with nothing listening, so the connection is refused rather than stalled.
    config_[L"port"] = std::to_wstring(basekit::test_support::ClosedLoopbackPort());
    for (const ProcessedRow &row : rows) {
        EXPECT_EQ(row.handler(client_, filter, Request(row.request)), kFailed) << row.path;
    }
    // No failure put draws into the chain's cache or left rule-out rows behind.
    EXPECT_EQ(filter.chain()->oldDataCache().size(), 0U);
    EXPECT_EQ(filter.chain()->GetLastFilter()->ruleOutCount(), 0);
    basekit::TextMapList draws;
    // A reply whose "items" is an object is rejected, while a reply with no "items" at all is
    // accepted and yields no draws.
    EXPECT_FALSE(qel::DrawsOfReply(Request(LR"({"items":{"lottery":"1,2,3"}})"), draws));
    EXPECT_TRUE(qel::DrawsOfReply(Request(LR"({"flag":"ok"})"), draws));
    EXPECT_TRUE(draws.empty());
}

// A reply one byte longer than the client accepts fails like any failed exchange, on every
// processed row and on a row passed through to the page, and leaves the chain's draws as they
// were; a reply of exactly the limit is read.
TEST_F(DataServiceTest, AReplyOverTheSizeLimitFailsAndChangesNothing)
{
    qel::CFilterContext filter(L"qel://base");
    filter.SwitchPlugin(L"Magic3");
    ASSERT_NE(filter.chain(), nullptr) << filter.lastError();
    // A successful load of 30 draws first, so there is a cache and rule-out set that the oversize
    // replies must leave untouched.
    const Json::Value thirty = Request(LR"({"productName":"Magic3_Fc","type":"byQiShu","rowNumber":30})");
    ASSERT_EQ(qel::OnGetDataAnalysis(client_, filter, thirty),
              L"{flag:\"ok\",msg:\"已经从服务器获取数据并缓存！\"}");
    ASSERT_EQ(qel::OnInstallOldDataForRuleOut(client_, filter, thirty),
              L"{flag:\"ok\",msg:\"数据加载成功！\"}");
    // The qiHao of the cache's last entry, compared after the oversize replies to show the cache
    // was not replaced.
    const std::wstring newestCached = filter.chain()->oldDataCache().back().qiHao;
    // The second timeout value is raised from 500 to 5000 for the large replies below.
    client_.SetTimeouts({1000, 5000});
    const std::size_t limit = basekit::HttpClient::kMaxBodyBytes;
    // Builds a reply text of exactly the given byte count out of generated three-digit Magic3
    // draws.
    auto drawsOfSize = [](std::size_t bytes) {
        return qel::testing::DrawReplyOfSize(
                   bytes, [](int i) { return qel::testing::DigitDrawItemText(i, "Magic3_Fc", 3); })
            .text;
    };
    // Example: if the limit is N bytes, one reply is N+1 bytes and must fail, and the other is N
    // bytes and must be read.
    const std::string over = drawsOfSize(limit + 1);
    const std::string atLimit = drawsOfSize(limit);

    for (const ProcessedRow &row : ProcessedRows()) {
        standin_.server().SetReply(row.path, over);
        EXPECT_EQ(row.handler(client_, filter, Request(row.request)), kFailed) << row.path;
    }
    standin_.server().SetReply("/art/getMoreTypeArticles", over);
    EXPECT_EQ(client_.PassThrough("getArticles", Request(LR"({"lastestNum":"5","tab":"x"})")), kFailed);
    // After the oversize replies the cache still holds the same 30 draws with the same newest
    // entry, and there are still 30 rule-out rows.
    EXPECT_EQ(filter.chain()->oldDataCache().size(), 30U);
    EXPECT_EQ(filter.chain()->oldDataCache().back().qiHao, newestCached);
    EXPECT_EQ(filter.chain()->GetLastFilter()->ruleOutCount(), 30);

    for (const ProcessedRow &row : ProcessedRows()) {
        standin_.server().SetReply(row.path, atLimit);
        // At the limit every handler gets past the read; only inequality with kFailed is checked,
        // since each handler words its success differently.
        EXPECT_NE(row.handler(client_, filter, Request(row.request)), kFailed) << row.path;
    }
    standin_.server().SetReply("/art/getMoreTypeArticles", atLimit);
    // PassThrough hands over the whole at-limit body, decoded from UTF-8, unchanged.
    EXPECT_EQ(client_.PassThrough("getArticles", Request(LR"({"lastestNum":"5","tab":"x"})")),
              basekit::UTF8ToUnicode(atLimit));
    // The at-limit reply fills the cache to kMaxCachedDraws, its cap.
    EXPECT_EQ(filter.chain()->oldDataCache().size(), calculation::AbstractFilterChain::kMaxCachedDraws);
}

// The newest draws of a game's sample fixture, oldest first.
std::vector<std::string> NewestDraws(const std::string &game, std::size_t count)
{
    // QEL_STANDIN_FIXTURES is the fixture folder the build passes in; each game's file holds a
    // "draws" array, oldest first.
    std::ifstream in(std::string(QEL_STANDIN_FIXTURES) + "/draws/" + game + ".json");
    Json::Value doc;
    in >> doc;
    std::vector<std::string> draws;
    for (const Json::Value &draw : doc["draws"]) {
        draws.push_back(draw["lottery"].asString());
    }
    // The last count entries. count must not exceed the number of draws in the fixture.
    return {draws.end() - static_cast<std::ptrdiff_t>(count), draws.end()};
}

// A run of new numbers over every number of the game, with or without an untolerated rule-out
// of the rows that share hits numbers with a past draw; ruleOutMembers are further members of the
// rule-out item (each after a comma).
Json::Value WholeSpaceRun(const std::wstring &game, const std::wstring &castType,
                          const std::wstring &baseNums, const std::wstring &hits,
                          const std::wstring &ruleOutMembers = L"")
{
    // A Filter request over a whole number space: new data source, maxWrong 0, the given baseNums,
    // and optionally a castType. When hits is not empty, a ruleOutOldData item is added with
    // canBeWrong false.
    std::wstring text = L"{\"method\":\"Filter\",\"productName\":\"" + game +
                        L"\",\"items\":["
                        L"{\"name\":\"dataSource\",\"chosenItem\":\"dataSourceNew\"},";
    if (!castType.empty()) {
        text += L"{\"name\":\"castType\",\"chosenItem\":\"" + castType + L"\"},";
    }
    text += L"{\"name\":\"maxWrong\",\"chosenItem\":\"0\"},"
            L"{\"name\":\"baseNums\",\"chosenItem\":\"" +
            baseNums + L"\"}";
    if (!hits.empty()) {
        // ruleOutMembers is pasted inside the rule-out item's object, so it must start with a
        // comma, as in ,"rowNumber":"8".
        text += L",{\"name\":\"ruleOutOldData\",\"chosenItem\":\"" + hits + L"\",\"canBeWrong\":\"false\"" +
                ruleOutMembers + L"}";
    }
    return Request(text + L"]}");
}

Json::Value AllDigitsStraightRun(bool ruleOut)
{
    // Ten digits in each of three positions give 10 × 10 × 10 = 1000 rows before any rule-out.
    return WholeSpaceRun(L"Magic3", L"zhiXuan", L"0,1,2,3,4,5,6,7,8,9", ruleOut ? L"0" : L"");
}

std::wstring Total(const std::wstring &page)
{
    const std::size_t at = page.find(L",total:");
    // The text between ",total:" and the next comma; 7 is the length of ",total:". For
    // "...,total:1000,..." this gives "1000". When there is no total, the whole page comes back,
    // so a failed comparison shows the page.
    return at == std::wstring::npos ? page : page.substr(at + 7, page.find(L',', at + 7) - at - 7);
}

TEST_F(DataServiceTest, RuleOutFromTheServiceChangesTheNextMagic3Run)
{
    qel::CFilterContext filter(L"qel://base");
    filter.SwitchPlugin(L"Magic3");
    ASSERT_NE(filter.chain(), nullptr) << filter.lastError();
    EXPECT_EQ(Total(filter.OnFilter(AllDigitsStraightRun(false))), L"1000");

    EXPECT_EQ(qel::OnInstallOldDataForRuleOut(
                  client_, filter, Request(LR"({"type":"byQiShu","rowNumber":8,"productName":"Magic3_Fc"})")),
              L"{flag:\"ok\",msg:\"数据加载成功！\"}");
    // A draw that repeats among the eight removes only one row, so the expected total subtracts
    // the distinct draws.
    std::set<std::string> distinct;
    for (const std::string &draw : NewestDraws("Magic3", 8)) {
        distinct.insert(draw);
    }
    // The rule-out count is the number of draws loaded, duplicates included.
    EXPECT_EQ(filter.chain()->GetLastFilter()->ruleOutCount(), 8);
    const std::wstring page = filter.OnFilter(AllDigitsStraightRun(true));
    EXPECT_EQ(Total(page), std::to_wstring(1000 - distinct.size()));

    // A reply of no draws leaves no rule-out rows.
    EXPECT_EQ(qel::OnInstallOldDataForRuleOut(
                  client_, filter, Request(LR"({"type":"byQiShu","rowNumber":0,"productName":"Magic3_Fc"})")),
              L"{flag:\"ok\",msg:\"数据加载成功！\"}");
    // Loading rowNumber 0 succeeds and replaces the earlier eight draws with none.
    EXPECT_EQ(filter.chain()->GetLastFilter()->ruleOutCount(), 0);
}

// A run whose rule-out names its count of draws (the page names the count in its field) goes ahead
// only with the count that was loaded: a refused run leaves the current one as it was. A rule-out
// that names no count, or that is disabled, is not checked.
TEST_F(DataServiceTest, ARunRulesOutOnlyTheCountOfDrawsThatWasLoaded)
{
    qel::CFilterContext filter(L"qel://base");
    filter.SwitchPlugin(L"Magic3");
    ASSERT_NE(filter.chain(), nullptr) << filter.lastError();
    auto run = [](const std::wstring &members) {
        return WholeSpaceRun(L"Magic3", L"zhiXuan", L"0,1,2,3,4,5,6,7,8,9", L"0", members);
    };
    auto load = [this, &filter](const wchar_t *count) {
        return qel::OnInstallOldDataForRuleOut(
            client_, filter,
            Request(std::wstring(LR"({"type":"byQiShu","productName":"Magic3_Fc","rowNumber":)") + count +
                    L"}"));
    };
    auto notLoaded = [](const wchar_t *count) {
        return std::wstring(L"{flag:\"error\",msg:\"请先加载最近") + count + L"期的历史数据！\"}";
    };
    const std::wstring loaded = L"{flag:\"ok\",msg:\"数据加载成功！\"}";
    const std::wstring notACount = L"{flag:\"error\",msg:\"请输入大于0的整数！\"}";

    // Before any load, a run that names 8 draws is refused.
    EXPECT_EQ(filter.OnFilter(run(LR"(,"rowNumber":"8")")), notLoaded(L"8"));
    ASSERT_EQ(load(L"8"), loaded);
    const std::vector<std::string> newest = NewestDraws("Magic3", 8);
    const std::wstring withoutEight =
        std::to_wstring(1000 - std::set<std::string>(newest.begin(), newest.end()).size());
    EXPECT_EQ(Total(filter.OnFilter(run(LR"(,"rowNumber":"8")"))), withoutEight);

    // 100 draws were never loaded, whether the count is written quoted or bare; "0", "abc" and
    // null are not positive counts at all.
    const std::pair<std::wstring, std::wstring> refused[] = {{LR"(,"rowNumber":"100")", notLoaded(L"100")},
                                                             {LR"(,"rowNumber":100)", notLoaded(L"100")},
                                                             {LR"(,"rowNumber":"0")", notACount},
                                                             {LR"(,"rowNumber":"abc")", notACount},
                                                             {LR"(,"rowNumber":null)", notACount}};
    for (const auto &[members, reply] : refused) {
        EXPECT_EQ(filter.OnFilter(run(members)), reply) << basekit::CStrW2CStrA(members);
        // After each refusal the chain's current result still totals withoutEight, so a refused
        // run replaces nothing.
        EXPECT_EQ(Total(filter.chain()->GetDataByPage(L"0", 100, 1, 1)), withoutEight);
    }
    // A rule-out that names no count is run with whatever was loaded, without any check.
    EXPECT_EQ(Total(filter.OnFilter(run(L""))), withoutEight);
    // "forbidden":"true" disables the rule-out, so its unloaded count of 100 is not checked and
    // all 1000 rows stay.
    EXPECT_EQ(Total(filter.OnFilter(run(LR"(,"rowNumber":"100","forbidden":"true")"))), L"1000");

    // A failed load leaves the draws the chain had, and their count.
    standin_.server().SetFailure("/lot/getDataAnalysis", Failure::ServerError);
    EXPECT_EQ(load(L"100"), kFailed);
    // The failed load did not record 100 as loaded, and the earlier eight draws still apply.
    EXPECT_EQ(filter.OnFilter(run(LR"(,"rowNumber":"100")")), notLoaded(L"100"));
    EXPECT_EQ(Total(filter.OnFilter(run(LR"(,"rowNumber":"8")"))), withoutEight);
    standin_.server().Reset();

    // Binding the game anew drops the draws, and their count with them.
    filter.SwitchPlugin(L"Magic3");
    EXPECT_EQ(filter.OnFilter(run(LR"(,"rowNumber":"8")")), notLoaded(L"8"));
}

// A lotto game: rule-out of rows that share all five numbers with one of the newest draws leaves
// out exactly those draws of the whole space of 15 choose 5.
TEST_F(DataServiceTest, RuleOutFromTheServiceChangesTheNextLottoRun)
{
    qel::CFilterContext filter(L"qel://base");
    filter.SwitchPlugin(L"Hd5Of15");
    ASSERT_NE(filter.chain(), nullptr) << filter.lastError();
    auto wholeSpace = [](bool ruleOut) {
        return WholeSpaceRun(L"Hd5Of15", L"", L"1,2,3,4,5,6,7,8,9,10,11,12,13,14,15", ruleOut ? L"5" : L"");
    };
    // 15 choose 5 = 15·14·13·12·11 / 120 = 360360 / 120 = 3003 rows.
    EXPECT_EQ(Total(filter.OnFilter(wholeSpace(false))), L"3003");

    EXPECT_EQ(
        qel::OnInstallOldDataForRuleOut(
            client_, filter, Request(LR"({"type":"byQiShu","rowNumber":20,"productName":"Hd5Of15_Fc"})")),
        L"{flag:\"ok\",msg:\"数据加载成功！\"}");
    EXPECT_EQ(filter.chain()->GetLastFilter()->ruleOutCount(), 20);
    const std::vector<std::string> newest = NewestDraws("Hd5Of15", 20);
    const std::set<std::string> distinct(newest.begin(), newest.end());
    const std::wstring page = filter.OnFilter(wholeSpace(true));
    // Each distinct draw among the twenty is exactly one row of the space, so each removes one
    // row.
    EXPECT_EQ(Total(page), std::to_wstring(3003 - distinct.size()));
    // No draw of the twenty is a row of the run any more; the other rows stay.
    std::set<std::string> saved;
    for (const std::wstring &line :
         basekit::StrSplit(filter.chain()->GetResultStr(L"0", L",", L"", 1, 1), L"\r\n")) {
        saved.insert(basekit::CStrW2CStrA(line));
    }
    EXPECT_EQ(saved.size(), 3003 - distinct.size());
    for (const std::string &draw : distinct) {
        EXPECT_EQ(saved.count(draw), 0U) << draw;
    }
}

// The installation's identifier is made once and then read back: every request of every run
// sends the same text, and another installation (another configuration folder) has its own.
TEST(InstallationUserIdTest, MadeOnceStoredAndTheSameEveryTime)
{
    // The variable's former value is put back when this object leaves scope.
    basekit::test_support::SavedVariable savedConfig{"XDG_CONFIG_HOME"};
    std::string folder = (std::filesystem::temp_directory_path() / "user-id-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX suffix in place, which is why it gets the string's own buffer.
    ASSERT_NE(mkdtemp(folder.data()), nullptr);
    setenv("XDG_CONFIG_HOME", (folder + "/first").c_str(), 1);
    const std::wstring id = qel::InstallationUserId();
    EXPECT_EQ(id.size(), 32U);
    // 32 lowercase hexadecimal characters.
    EXPECT_EQ(id.find_first_not_of(L"0123456789abcdef"), std::wstring::npos);
    EXPECT_EQ(qel::InstallationUserId(), id);
    // The id is stored in a file under the configuration folder, which is why a second call
    // returns the same text.
    EXPECT_TRUE(std::filesystem::exists(folder + "/first/varnel/registry.json"));
    setenv("XDG_CONFIG_HOME", (folder + "/second").c_str(), 1);
    // A different configuration folder gets a new id, and going back to the first folder reads the
    // stored one again.
    EXPECT_NE(qel::InstallationUserId(), id);
    setenv("XDG_CONFIG_HOME", (folder + "/first").c_str(), 1);
    EXPECT_EQ(qel::InstallationUserId(), id);
    std::filesystem::remove_all(folder);
}

TEST_F(DataServiceTest, HistoryAndBankerSuggestionReachThePopUpsChain)
{
    qel::CFilterContext filter(L"qel://base");
    filter.SwitchPlugin(L"Magic3");
    ASSERT_NE(filter.chain(), nullptr);
    EXPECT_EQ(
        qel::OnGetDataAnalysis(client_, filter,
                               Request(LR"({"productName":"Magic3_Fc","type":"byQiShu","rowNumber":"30"})")),
        L"{flag:\"ok\",msg:\"已经从服务器获取数据并缓存！\"}");
    // The history lands in the chain's cache: 30 draws for rowNumber "30".
    EXPECT_EQ(filter.chain()->oldDataCache().size(), 30U);
    const std::wstring danMa = qel::OnGetDanMa(client_, filter, Request(L"{}"));
    // The last draw's keys come with the suggestion.
    const std::string newest = NewestDraws("Magic3", 1).front();
    // The suggestion reply carries the newest fixture draw's lottery text.
    EXPECT_NE(danMa.find(L"lottery:\"" + basekit::UTF8ToUnicode(newest) + L"\""), std::wstring::npos)
        << basekit::CStrW2CStrA(danMa);
    EXPECT_NE(danMa.find(L"danMa:\""), std::wstring::npos);
}

TEST_F(DataServiceTest, PrizeCheckAddsTheCountsToTheServicesReply)
{
    qel::CFilterContext filter(L"qel://base");
    std::ifstream in(std::string(QEL_STANDIN_FIXTURES) + "/draws/Fc6Of33.json");
    Json::Value doc;
    in >> doc;
    // The draw 2024003 itself as the bet: the first level once.
    const std::string lottery = doc["draws"][2]["lottery"].asString();
    // The lottery text holds six two-digit red numbers joined by five commas, 6×2+5 = 17
    // characters, then one separator; the blue part starts at character 18.
    const std::wstring red = basekit::UTF8ToUnicode(lottery.substr(0, 17));
    const std::wstring blue = basekit::UTF8ToUnicode(lottery.substr(18));
    const std::wstring reply =
        qel::OnZjCheck(client_, filter,
                       Request(LR"({"lotteryCategory":"Fc6Of33_Fc","qiHao":"2024003","redStr":")" + red +
                               LR"(","blueStr":")" + blue + L"\"}"));
    Json::Value parsed = JsonUtil::JsonStrToJsonObj(reply);
    EXPECT_EQ(parsed["lottery"].asString(), lottery);
    EXPECT_EQ(parsed["qiHao"].asString(), "2024003");
    // One count per prize level, first level first; ObjToJsonStr ends its text with a newline.
    EXPECT_EQ(JsonUtil::ObjToJsonStr(parsed["zjZhuShu"]), L"[1,0,0,0,0,0]\n");
}

} // namespace
