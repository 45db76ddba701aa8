/*
 * Builds the area tree with the products in use from four dao reads, lists the plug-ins with a
 * state link and a lottery name, and switches a product on or off. BuildProductTree fills the
 * levels leaves first with ObjectUtil::Append, matching codes held as texts. OnGetPluginList
 * checks each plug-in's file under the base directory to tell whether it is installed. Failed
 * reads and writes are answered through the shared settings-fault helpers.
 */
#include "settings/product_handlers.h"

#include <system_error>
#include <utility>

#include "basekit/json_util.h"
#include "basekit/object_util.h"
#include "basekit/text_convert.h"
#include "calculation/game_table.h"
#include "settings/settings_database_fault.h"

namespace qel {
namespace {

using basekit::JsonUtil;
using basekit::MapList;
using basekit::ObjectUtil;
using basekit::RowMap;

// Each hot copy gets this value under "hotCode", so Append places it under the top area whose
// dictCode it equals.
const std::wstring kHotCode = L"hot";

// A missing key reads as one shared empty string, so that row sorts before any row with a value
// and never equals "1".
const std::wstring &TextOf(const RowMap &row, const wchar_t *key)
{
    static const std::wstring empty;
    auto it = row.find(key);
    return it == row.end() ? empty : it->second.text;
}

void SortByKey(MapList &rows, const wchar_t *key)
{
    // Codes are compared as wide texts, so they order lexically: "10" comes before "9".
    rows.sort([key](const RowMap &a, const RowMap &b) { return TextOf(a, key) < TextOf(b, key); });
}

// Installed takes precedence over enabled: a product whose file is missing shows 未安装 whatever its
// isUse is.
std::wstring StateText(const std::wstring &id, bool enabled, bool installed)
{
    if (!installed) {
        return L"未安装";
    }
    if (enabled) {
        return L"已启用(<a href='javascript:changeState(" + id + L",0)'>禁用</a>)";
    }
    return L"已禁用(<a href='javascript:changeState(" + id + L",1)'>启用</a>)";
}

// The checks run in the order Fc, Tc, Gp, so a flag holding more than one gets the first name; a
// flag holding none is shown as it is.
std::wstring LotteryName(const std::wstring &flag)
{
    if (flag.find(L"Fc") != std::wstring::npos) {
        return L"福彩";
    }
    if (flag.find(L"Tc") != std::wstring::npos) {
        return L"体彩";
    }
    if (flag.find(L"Gp") != std::wstring::npos) {
        return L"高频";
    }
    return flag;
}

} // namespace

MapList BuildProductTree(CSystemDao &dao)
{
    MapList topAreas;
    MapList subAreas;
    MapList leafAreas;
    MapList products;
    // Each list is paired with the dao method that fills it, and they are read in this order.
    const std::pair<MapList *, MapList (CSystemDao::*)()> reads[] = {
        {&topAreas, &CSystemDao::QueryTopAreas},
        {&subAreas, &CSystemDao::QuerySubAreas},
        {&leafAreas, &CSystemDao::QueryLeafAreas},
        {&products, &CSystemDao::QueryEnabledProducts},
    };
    for (const auto &[rows, read] : reads) {
        *rows = (dao.*read)();
        // The first read that fails ends the tree: lastError() tells it, and no later read hides it.
        if (dao.lastError().code != 0) {
            return {};
        }
    }
    // Rows are values: each placement below copies the rows placed, so the order of the steps
    // is the order in which the levels fill up, leaves first.
    ObjectUtil::Append(leafAreas, L"dictCode", products, L"area", L"children", false);
    SortByKey(leafAreas, L"parentCode");
    ObjectUtil::Append(subAreas, L"dictCode", leafAreas, L"parentCode", L"children", false);
    // The merge needs the children ordered by the key it matches on.
    SortByKey(subAreas, L"parentCode");
    ObjectUtil::Append(topAreas, L"dictCode", subAreas, L"parentCode", L"children", false);
    ObjectUtil::Append(topAreas, L"dictCode", products, L"area", L"children", false);

    MapList hot;
    // Only the copies get hotCode; the product rows themselves stay as they were.
    for (const RowMap &product : products) {
        if (TextOf(product, L"isHot") == L"1") {
            RowMap copy = product;
            copy[L"hotCode"] = kHotCode;
            hot.push_back(std::move(copy));
        }
    }
    ObjectUtil::Append(topAreas, L"dictCode", hot, L"hotCode", L"children", false);
    return topAreas;
}

std::wstring OnGetProductList(SettingsContext &context, const Json::Value &)
{
    return ReplyOfRead(context, JsonUtil::MapListToJson(BuildProductTree(context.service.dao())));
}

std::filesystem::path PluginFilePath(const std::filesystem::path &baseDir, const std::wstring &pluginName)
{
    // The name is narrowed with CStrW2CStrA and turned into a file name by calculation::PluginFile
    // before it is joined to baseDir.
    return baseDir / calculation::PluginFile(basekit::CStrW2CStrA(pluginName));
}

std::wstring OnGetPluginList(SettingsContext &context, const Json::Value &)
{
    MapList rows = context.service.dao().QueryPluginList();
    // A failed read answers the failure, not an empty list.
    if (LastSettingsReadFailed(context)) {
        return SettingsReadFailure(context);
    }
    for (RowMap &row : rows) {
        // With the error_code overload, a file that cannot be checked reads as not installed and
        // no exception is thrown.
        std::error_code error;
        // An empty plug-in name counts as not installed without looking at the disk.
        const bool installed = !TextOf(row, L"pluginName").empty() &&
                               std::filesystem::is_regular_file(
                                   PluginFilePath(context.baseDir, TextOf(row, L"pluginName")), error);
        // The raw isUse is read in the arguments before the same key is overwritten with the
        // display text.
        row[L"isUse"] = StateText(TextOf(row, L"id"), TextOf(row, L"isUse") == L"1", installed);
        row[L"flag"] = LotteryName(TextOf(row, L"flag"));
    }
    return JsonUtil::MapListToJson(rows);
}

std::wstring OnChangeState(SettingsContext &context, const Json::Value &request)
{
    // The -1 defaults send a missing id or isUse to the refusal below.
    const int id = JsonUtil::GetInt(request, "id", -1);
    const int isUse = JsonUtil::GetInt(request, "isUse", -1);
    if (id < 0 || (isUse != 0 && isUse != 1)) {
        return JsonUtil::Msg(L"error", L"状态更改失败！");
    }
    // A result of 0 is taken to mean that no product changed.
    if (context.service.dao().UpdateProductState(id, isUse) == 0) {
        return SettingsWriteFailure(context, L"状态更改失败！");
    }
    return JsonUtil::Msg(L"ok", L"状态更改成功！");
}

} // namespace qel
