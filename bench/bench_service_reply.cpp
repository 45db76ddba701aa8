// What one data-service reply costs the program's memory: the peak resident size above the
// resident size before, of a child process that fetches the reply from the stand-in (a process of
// its own) and uses it as the program does. The largest reply the client accepts
// (HttpClient::kMaxBodyBytes) in the shape of real draws and in the shapes of JSON that cost
// jsoncpp most per byte, beside the baseline of the largest real request (200 draws), and
// replies over the limit, which are refused as they arrive.
//
// The counters: peak_MB (above the resident size before), reply_kB, accepted (1 or 0). The time
// is the child's, of the exchange and its use, without starting the child.
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>

#include "basekit/http_client.h"
#include "basekit/json_util.h"
#include "calculation/abstract_filter_chain.h"
#include "dataservice/data_service_client.h"
#include "dataservice/history_handlers.h"
#include "dataservice/prize_handlers.h"
#include "draw_replies.h"
#include "filter/filter_context.h"
#include "resident_memory.h"
#include "standin_process.h"

namespace {

using qel::testing::DigitDrawItemText;

constexpr std::size_t kLimit = basekit::HttpClient::kMaxBodyBytes;

// ---- Replies ------------------------------------------------------------------------------------

std::string SevenDigitDraw(int i)
{
    return DigitDrawItemText(i, "Tc7Of10_Tc", 7);
}

// A reply of count draws of "Tc7Of10", oldest first.
std::string DrawsReply(int count)
{
    std::string items;
    for (int i = 0; i < count; ++i) {
        items += (i ? "," : "") + SevenDigitDraw(i);
    }
    return R"({"flag":"ok","items":[)" + items + "]}";
}

std::string DrawsReplyAtLimit()
{
    return qel::testing::DrawReplyOfSize(kLimit, SevenDigitDraw).text;
}

// {"items":[unit,unit,...]} as long as it stays within the limit.
std::string ItemsOf(const std::string &unit)
{
    const std::string head = R"({"items":[)";
    const std::string tail = "]}";
    std::string text = head + unit;
    while (text.size() + 1 + unit.size() + tail.size() <= kLimit) {
        text += "," + unit;
    }
    return text + tail;
}

// Empty arrays 250 deep: jsoncpp's most costly text per byte (some 160 bytes for each "[]"),
// within the reader's nesting limit.
std::string NestedArrays()
{
    return ItemsOf(std::string(250, '[') + std::string(250, ']'));
}

// Nested empty arrays in just over 1,000 items, so that the trend window keeps almost all of
// the reply's tree.
std::string NestedArraysInKeptItems()
{
    const std::size_t items = calculation::AbstractFilterChain::kMaxCachedDraws + 1;
    const std::size_t width = (kLimit - 12) / items - 1;
    std::string unit = "[";
    while (unit.size() + 3 < width) {
        const std::size_t depth = std::min<std::size_t>(249, (width - unit.size() - 2) / 2);
        unit += (unit.size() > 1 ? "," : "") + std::string(depth, '[') + std::string(depth, ']');
    }
    return ItemsOf(unit + "]");
}

// One draw whose numbers are one string of nearly the whole reply.
std::string OneLongString()
{
    const std::string head = R"({"items":[{"qiHao":"2000000","lottery":")";
    const std::string tail = R"("}]})";
    return head + std::string(kLimit - head.size() - tail.size(), '1') + tail;
}

// ---- Uses ---------------------------------------------------------------------------------------

enum class Use {
    TrendWindow, ///< "GetDataAnalysis": the newest 1,000 draws cached, then their base table
    RuleOut,     ///< "InstallOldDataForRuleOut": every item read as a draw
    Banker,      ///< "getDanMa": every item read as a draw, the suggestion over them
    PrizeCheck,  ///< "zjCheck": the reply written back with the prize counts
    PassThrough, ///< "getArticles": the reply as the page's answer
};

const char *PathOf(Use use)
{
    switch (use) {
    case Use::TrendWindow:
    case Use::RuleOut:
        return "/lot/getDataAnalysis";
    case Use::Banker:
        return "/lot/getDanMa";
    case Use::PrizeCheck:
        return "/lot/checkZj";
    case Use::PassThrough:
        break;
    }
    return "/art/getMoreTypeArticles";
}

// Fetches the reply and uses it; whether it was accepted.
bool Fetch(Use use, qel::DataServiceClient &service, qel::CFilterContext &filter)
{
    using basekit::JsonUtil;
    const Json::Value request = JsonUtil::JsonStrToJsonObj(
        LR"({"productName":"Tc7Of10","type":"byQiShu","rowNumber":200,"lastestNum":"5","tab":"x",)"
        LR"("lotteryCategory":"Tc7Of10","qiHao":"2000000","redStr":"1,2,3,4,5,6,7","blueStr":""})");
    const std::wstring failed = JsonUtil::Msg(L"error", qel::kServiceFailed);
    switch (use) {
    case Use::TrendWindow:
        if (qel::OnGetDataAnalysis(service, filter, request) == failed) {
            return false;
        }
        benchmark::DoNotOptimize(filter.chain()->GetDetailedData(L"Tc7Of10", L"base"));
        return true;
    case Use::RuleOut:
        return qel::OnInstallOldDataForRuleOut(service, filter, request) != failed;
    case Use::Banker:
        return qel::OnGetDanMa(service, filter, request) != failed;
    case Use::PrizeCheck:
        return qel::OnZjCheck(service, filter, request) != failed;
    case Use::PassThrough:
        return service.PassThrough("getArticles", request) != failed;
    }
    return false;
}

// ---- Measuring in a child -----------------------------------------------------------------------

struct Measured {
    long peakKb = -1;
    double seconds = 0;
    bool accepted = false;
};

// In the child: the program's service client and a window's chain of "Tc7Of10", then the peak
// of fetching and using the reply above the resident size with them.
Measured MeasureHere(Use use, int port)
{
    if (::chdir(QEL_STAGE_DIR) != 0) {
        return {};
    }
    basekit::TextMap config = {
        {L"host", L"127.0.0.1"}, {L"port", std::to_wstring(port)}, {L"lotteryCategory", L"Tc7Of10"}};
    qel::DataServiceClient service(config, [] { return std::wstring(L"bench"); });
    service.SetTimeouts({2000, 60000});
    qel::CFilterContext filter(L"qel://base");
    filter.SwitchPlugin(L"Tc7Of10");
    if (!filter.chain()) {
        return {};
    }
    malloc_trim(0);
    const long before = qel::testing::ResidentKilobytes();
    qel::testing::ResetPeak();
    const auto start = std::chrono::steady_clock::now();
    const bool accepted = Fetch(use, service, filter);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return {qel::testing::PeakKilobytes() - before, elapsed.count(), accepted};
}

// A child of its own for each measurement, so no case inherits the heap another one grew.
Measured MeasureInChild(Use use, int port)
{
    int channel[2];
    if (::pipe(channel) != 0) {
        return {};
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        const Measured measured = MeasureHere(use, port);
        const bool written = ::write(channel[1], &measured, sizeof measured) == sizeof measured;
        ::_exit(written ? 0 : 1);
    }
    ::close(channel[1]);
    Measured measured;
    if (child < 0 || ::read(channel[0], &measured, sizeof measured) != sizeof measured) {
        measured = {};
    }
    ::close(channel[0]);
    if (child > 0) {
        ::waitpid(child, nullptr, 0);
    }
    return measured;
}

const qel::testing::StandinProcess &Service()
{
    static const qel::testing::StandinProcess service;
    return service;
}

void BM_Reply(benchmark::State &state, Use use, const std::function<std::string()> &makeReply)
{
    const qel::testing::StandinProcess &service = Service();
    const std::string reply = makeReply();
    if (service.port() == 0 || !service.SetReply(PathOf(use), reply)) {
        state.SkipWithError("the stand-in did not start");
        return;
    }
    Measured worst;
    for (auto _ : state) { // NOLINT(clang-analyzer-deadcode.DeadStores): the benchmark's loop variable
        const Measured measured = MeasureInChild(use, service.port());
        if (measured.peakKb < 0) {
            state.SkipWithError("the child measured nothing");
            break;
        }
        state.SetIterationTime(measured.seconds);
        worst.peakKb = std::max(worst.peakKb, measured.peakKb);
        worst.accepted = measured.accepted;
    }
    service.SetReply(PathOf(use), "");
    state.counters["peak_MB"] = static_cast<double>(worst.peakKb) / 1024;
    state.counters["reply_kB"] = static_cast<double>(reply.size()) / 1024;
    state.counters["accepted"] = worst.accepted ? 1 : 0;
}

#define REPLY_CASE(name, use, reply)                                                                         \
    BENCHMARK_CAPTURE(BM_Reply, name, use, reply)                                                            \
        ->Iterations(3)                                                                                      \
        ->UseManualTime()                                                                                    \
        ->Unit(benchmark::kMillisecond)

// The baseline: the most draws the trend window asks for.
REPLY_CASE(trend_window_200_draws, Use::TrendWindow, [] { return DrawsReply(200); });
// The largest replies accepted.
REPLY_CASE(trend_window_draws_at_limit, Use::TrendWindow, DrawsReplyAtLimit);
REPLY_CASE(trend_window_nested_arrays_at_limit, Use::TrendWindow, NestedArrays);
REPLY_CASE(trend_window_nested_arrays_in_kept_items_at_limit, Use::TrendWindow, NestedArraysInKeptItems);
REPLY_CASE(rule_out_draws_at_limit, Use::RuleOut, DrawsReplyAtLimit);
REPLY_CASE(rule_out_empty_objects_at_limit, Use::RuleOut, [] { return ItemsOf("{}"); });
REPLY_CASE(rule_out_one_member_objects_at_limit, Use::RuleOut, [] { return ItemsOf(R"({"a":0})"); });
REPLY_CASE(rule_out_zeros_at_limit, Use::RuleOut, [] { return ItemsOf("0"); });
REPLY_CASE(rule_out_empty_strings_at_limit, Use::RuleOut, [] { return ItemsOf(R"("")"); });
REPLY_CASE(rule_out_nested_arrays_at_limit, Use::RuleOut, NestedArrays);
REPLY_CASE(rule_out_one_long_string_at_limit, Use::RuleOut, OneLongString);
REPLY_CASE(banker_draws_at_limit, Use::Banker, DrawsReplyAtLimit);
REPLY_CASE(banker_empty_objects_at_limit, Use::Banker, [] { return ItemsOf("{}"); });
REPLY_CASE(banker_one_long_string_at_limit, Use::Banker, OneLongString);
REPLY_CASE(prize_check_nested_arrays_at_limit, Use::PrizeCheck, NestedArrays);
REPLY_CASE(prize_check_decimals_at_limit, Use::PrizeCheck, [] { return ItemsOf("0.1"); });
REPLY_CASE(pass_through_nested_arrays_at_limit, Use::PassThrough, NestedArrays);
// Refused: one byte over the limit, and 10^5 draws (14 MB).
REPLY_CASE(trend_window_draws_over_limit, Use::TrendWindow,
           [] { return qel::testing::DrawReplyOfSize(kLimit + 1, SevenDigitDraw).text; });
REPLY_CASE(trend_window_100000_draws, Use::TrendWindow, [] { return DrawsReply(100000); });

} // namespace
