/*
 * Request handlers that feed page panels from the settings database through CFilterContextDao.
 * Every reply of a read goes through ReplyOfRead, which is given the dao and so can turn a failed
 * read into an error reply. TreeOrFailure reads parents, then children, attaches the children and
 * orders by "sort". OnGetComponentConfig also rebinds the window's game before reading.
 * OnSaveCalType is the one write, and it judges success by the count of changed rows.
 */
#include "handlers/component_handlers.h"

#include "basekit/json_util.h"
#include "basekit/number_text.h"
#include "basekit/object_util.h"
#include "settings/settings_database_fault.h"

namespace qel {
namespace {

using basekit::JsonUtil;

// A row without "sort", or with a nested value there, sorts as 0; otherwise the text is read as a
// number.
double SortValue(const basekit::RowMap &row)
{
    auto it = row.find(L"sort");
    return it == row.end() || it->second.isNested ? 0.0 : basekit::StrToDouble(it->second.text);
}

// A missing key gives an empty text, which is passed on to the dao as the category.
std::wstring ConfigValue(const basekit::TextMap &config, const wchar_t *key)
{
    auto it = config.find(key);
    return it == config.end() ? std::wstring() : it->second;
}

// A tree of parents with their children below (matched by parentKey and childKey), each level in
// the order of its "sort" column; the failure of the first read that failed.
template <typename ReadParents, typename ReadChildren>
std::wstring TreeOrFailure(const CFilterContextDao &dao, const basekit::TextMap &settings,
                           const wchar_t *parentKey, ReadParents readParents, ReadChildren readChildren)
{
    basekit::MapList parents = readParents();
    // When the parent read has failed, the children are never read; ReplyOfRead gets an empty
    // value and the dao's error.
    if (dao.lastError().code != 0) {
        return ReplyOfRead(dao, settings, {});
    }
    const basekit::MapList children = readChildren();
    // Each child whose "parentId" matches a parent's parentKey value goes into that parent's
    // "children".
    basekit::ObjectUtil::Append(parents, parentKey, children, L"parentId", L"children", true);
    // Sorted after the children are attached, so the order of the parents comes from their own
    // "sort" values.
    SortBySortColumn(parents);
    return ReplyOfRead(dao, settings, JsonUtil::MapListToJson(parents));
}

} // namespace

void SortBySortColumn(basekit::MapList &rows)
{
    rows.sort([](const basekit::RowMap &a, const basekit::RowMap &b) { return SortValue(a) < SortValue(b); });
}

std::wstring OnGetComponentConfig(CFilterContext &filter, CFilterContextDao &dao,
                                  const basekit::TextMap &settings, const Json::Value &request)
{
    std::wstring gameKey = JsonUtil::GetString(request, "productName");
    // The game is rebound before the panels are read, and the panels are answered even when
    // binding leaves no chain.
    filter.SwitchPlugin(gameKey);
    return TreeOrFailure(
        dao, settings, L"id", [&] { return dao.QueryComponentParents(gameKey); },
        [&] { return dao.QueryComponentChildren(gameKey); });
}

std::wstring OnGetTableTitle(CFilterContextDao &dao, const basekit::TextMap &settings,
                             const Json::Value &request)
{
    // A missing "tableId" reads as 0.
    int tableId = JsonUtil::GetInt(request, "tableId", 0);
    std::wstring flag = JsonUtil::GetString(request, "flag");
    std::wstring tab = JsonUtil::GetString(request, "tab");
    return TreeOrFailure(
        dao, settings, L"fieldId", [&] { return dao.QueryTableColumns(tableId, flag, tab); },
        [&] { return dao.QueryTableSubColumns(tableId, flag, tab); });
}

std::wstring OnGetComboboxData(CFilterContextDao &dao, const basekit::TextMap &settings,
                               const Json::Value &request)
{
    return ReplyOfRead(
        dao, settings,
        JsonUtil::MapListToJson(dao.QueryComboboxData(JsonUtil::GetString(request, "quickSelectName"),
                                                      JsonUtil::GetString(request, "productName"),
                                                      JsonUtil::GetString(request, "castType"))));
}

std::wstring OnSaveCalType(CFilterContextDao &dao, const Json::Value &request)
{
    // The id arrives as text and is converted here; UpdateCalType's result is taken as the count
    // of changed rows.
    int changed = dao.UpdateCalType(JsonUtil::GetString(request, "calType"),
                                    basekit::StrToIntW(JsonUtil::GetString(request, "id")));
    // A count of 0, such as for an id that matches no row, is answered as a failed save.
    return changed > 0 ? JsonUtil::Msg(L"ok", L"保存成功") : JsonUtil::Msg(L"error", L"保存失败！");
}

std::wstring OnGetAdvertisement(CFilterContextDao &dao, const basekit::TextMap &settings,
                                const basekit::TextMap &runtimeConfig)
{
    // The category comes from the runtime configuration, not from the request.
    return ReplyOfRead(
        dao, settings,
        JsonUtil::MapListToJson(dao.QueryAdvertisements(ConfigValue(runtimeConfig, L"lotteryCategory"))));
}

std::wstring OnGetAdvertisementByLotteryCategory(CFilterContextDao &dao, const basekit::TextMap &settings,
                                                 const basekit::TextMap &runtimeConfig)
{
    return ReplyOfRead(dao, settings,
                       JsonUtil::MapListToJson(dao.QueryAdvertisementsByCategory(
                           ConfigValue(runtimeConfig, L"lotteryCategory"))));
}

} // namespace qel
