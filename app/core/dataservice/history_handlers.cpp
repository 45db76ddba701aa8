/*
 * Fetches draw histories from the data service and hands them to the window's filter chain.
 * FetchDraws sends the request through SendForObject and reduces the reply to a list of draw maps
 * with DrawsOfReply, optionally keeping only the newest entries. WithDraws adds the check that the
 * window has a game, then passes the chain and draws to a handler-specific step. The three
 * handlers cache draws for analysis, install rule-out rows, or return the chain's GetDanMa result.
 */
#include "dataservice/history_handlers.h"

#include <functional>
#include <optional>
#include <utility>

#include "basekit/json_util.h"
#include "calculation/history/history_draw.h"
#include "filter/rule_out_draws.h"

namespace qel {
namespace {

using basekit::JsonUtil;

const wchar_t kNoGame[] = L"请先选择彩种！";

std::wstring ServiceFailed()
{
    return JsonUtil::Msg(L"error", kServiceFailed);
}

// The draws of a usable history reply; nothing with errorReply set otherwise.
std::optional<basekit::TextMapList> FetchDraws(DataServiceClient &service, std::string_view method,
                                               const Json::Value &request, std::wstring &errorReply,
                                               std::size_t newestAtMost = SIZE_MAX)
{
    std::optional<Json::Value> reply = service.SendForObject(method, request, errorReply);
    if (!reply) {
        return std::nullopt;
    }
    basekit::TextMapList draws;
    // A reply object whose items member is not an array becomes the service failure reply; an
    // object with no items at all yields an empty list.
    if (!DrawsOfReply(std::move(*reply), draws, newestAtMost)) {
        errorReply = ServiceFailed();
        return std::nullopt;
    }
    return draws;
}

// Fetches the draws of a history request and hands them to the window's chain: the answer of
// use, or the error reply when the exchange failed or the window has no game.
std::wstring WithDraws(
    DataServiceClient &service, CFilterContext &filter, std::string_view method, const Json::Value &request,
    const std::function<std::wstring(calculation::AbstractFilterChain &, const basekit::TextMapList &)> &use,
    std::size_t newestAtMost = SIZE_MAX)
{
    std::wstring error;
    std::optional<basekit::TextMapList> draws = FetchDraws(service, method, request, error, newestAtMost);
    if (!draws) {
        return error;
    }
    // Checked only after the exchange succeeds, so a failed exchange's error reply comes before
    // the no-game reply.
    if (!filter.chain()) {
        return JsonUtil::Msg(L"error", kNoGame);
    }
    return use(*filter.chain(), *draws);
}

} // namespace

bool DrawsOfReply(Json::Value reply, basekit::TextMapList &draws, std::size_t newestAtMost)
{
    if (!reply.isObject()) {
        return false;
    }
    if (!reply.isMember("items")) {
        draws.clear();
        return true;
    }
    if (!reply["items"].isArray()) {
        return false;
    }
    Json::Value &items = reply["items"];
    // Equal counts also take this path, and the SIZE_MAX default always does, so every item is
    // kept.
    if (items.size() <= newestAtMost) {
        draws = JsonUtil::JsonArrayToList(items);
        return true;
    }
    // Only the entries that will be kept become maps: a reply of many draws is read once. They
    // are moved, not copied, so a reply whose kept entries are nearly all of it is not held twice.
    Json::Value newest(Json::arrayValue);
    // Keeps the last newestAtMost entries: with 500 items and newestAtMost 200, i runs from 300 to
    // 499. The cast is within range because newestAtMost is smaller than the size here.
    for (Json::ArrayIndex i = items.size() - static_cast<Json::ArrayIndex>(newestAtMost); i < items.size();
         ++i) {
        newest.append(std::move(items[i]));
    }
    draws = JsonUtil::JsonArrayToList(newest);
    return true;
}

std::vector<std::vector<int>> RuleOutRows(const basekit::TextMapList &draws, int rowLength,
                                          const std::function<bool(const std::vector<int> &)> &isDraw)
{
    std::vector<std::vector<int>> rows;
    // Zero or negative lengths give no rows, which also keeps the resize below from receiving a
    // huge count.
    if (rowLength <= 0) {
        return rows;
    }
    for (const basekit::TextMap &draw : draws) {
        auto lottery = draw.find(L"lottery");
        std::optional<std::vector<int>> numbers;
        if (lottery != draw.end()) {
            numbers = calculation::ReadDrawNumbers(lottery->second);
        }
        // A draw is skipped when it has no lottery field, its numbers cannot be read, it has fewer
        // numbers than a row needs, or the given isDraw test rejects it; an empty isDraw means no
        // such test.
        if (!numbers || numbers->size() < static_cast<std::size_t>(rowLength) ||
            (isDraw && !isDraw(*numbers))) {
            continue;
        }
        // Longer draws are cut to their first rowLength numbers: with rowLength 5, a draw of 7
        // numbers keeps its first 5.
        numbers->resize(static_cast<std::size_t>(rowLength));
        rows.push_back(std::move(*numbers));
    }
    // Only the last kMaxRuleOutDraws rows are kept, so the rows taken from the end of the draw
    // list survive.
    if (rows.size() > kMaxRuleOutDraws) {
        rows.erase(rows.begin(), rows.end() - static_cast<std::ptrdiff_t>(kMaxRuleOutDraws));
    }
    return rows;
}

std::wstring OnGetDataAnalysis(DataServiceClient &service, CFilterContext &filter, const Json::Value &request)
{
    return WithDraws(
        service, filter, "GetDataAnalysis", request,
        [](calculation::AbstractFilterChain &chain, const basekit::TextMapList &draws) {
            // The chain caches at most kMaxCachedDraws draws, because WithDraws was told to keep
            // only that many of the newest.
            chain.SetOldDataCache(draws);
            return JsonUtil::Msg(L"ok", L"已经从服务器获取数据并缓存！");
        },
        calculation::AbstractFilterChain::kMaxCachedDraws);
}

std::wstring OnInstallOldDataForRuleOut(DataServiceClient &service, CFilterContext &filter,
                                        const Json::Value &request)
{
    return WithDraws(
        service, filter, "InstallOldDataForRuleOut", request,
        [&filter, &request](calculation::AbstractFilterChain &chain, const basekit::TextMapList &draws) {
            // Only draws the chain accepts as draws of its game become rows, and the request
            // decides the value RuleOutDrawsOfLoad supplies alongside them.
            filter.InstallRuleOut(RuleOutRows(draws, chain.rowLength(),
                                              [&chain](const std::vector<int> &numbers) {
                                                  return chain.IsDrawOfGame(numbers);
                                              }),
                                  RuleOutDrawsOfLoad(request));
            return JsonUtil::Msg(L"ok", L"数据加载成功！");
        });
}

std::wstring OnGetDanMa(DataServiceClient &service, CFilterContext &filter, const Json::Value &request)
{
    return WithDraws(service, filter, "getDanMa", request,
                     [](calculation::AbstractFilterChain &chain, const basekit::TextMapList &draws) {
                         // The chain's own reply text is returned to the page unchanged.
                         return chain.GetDanMa(draws);
                     });
}

} // namespace qel
