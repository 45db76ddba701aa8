#include "filter/rule_out_draws.h"

#include <climits>

#include "basekit/json_util.h"
#include "basekit/number_text.h"

namespace qel {
namespace {

using basekit::JsonUtil;

// No count a load or a run names: GetInt's answer for a member it cannot read.
constexpr int kUnread = INT_MIN;

std::optional<int> CountOf(const Json::Value &object)
{
    const int count = JsonUtil::GetInt(object, "rowNumber", kUnread);
    return count == kUnread ? std::nullopt : std::optional<int>(count);
}

// The rule-out item the run takes: as the conditions are built, disabled items are skipped and
// of two with one name the first is kept.
const Json::Value *RuleOutItem(const Json::Value &items)
{
    for (const Json::Value &item : items) {
        if (JsonUtil::GetString(item, "forbidden") == L"true") {
            continue;
        }
        if (JsonUtil::GetString(item, "name") == L"ruleOutOldData") {
            return &item;
        }
    }
    return nullptr;
}

} // namespace

std::optional<int> RuleOutDrawsOfLoad(const Json::Value &request)
{
    return CountOf(request);
}

std::optional<std::wstring> RuleOutCountRefusal(const Json::Value &items, std::optional<int> loaded)
{
    const Json::Value *item = items.isArray() ? RuleOutItem(items) : nullptr;
    if (item == nullptr || JsonUtil::GetString(*item, "chosenItem").empty() || !item->isMember("rowNumber")) {
        return std::nullopt;
    }
    const std::optional<int> asked = CountOf(*item);
    if (!asked || *asked <= 0) {
        return L"请输入大于0的整数！";
    }
    if (asked == loaded) {
        return std::nullopt;
    }
    return L"请先加载最近" + basekit::IntToStrW(*asked) + L"期的历史数据！";
}

} // namespace qel
