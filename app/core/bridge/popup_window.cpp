/*
 * Serves the requests of a popup page: Dispatch hands the method name and request to DispatchTo
 * with the kMethods table. The table's rows forward to settings handlers, data service
 * pass-throughs, account and plan handlers, or the window layer. Each PopupWindow registers itself
 * with the Application when it is built and unregisters by its id when it is destroyed. It also
 * starts its filter context on the plug-in named by the runtime configuration's productName.
 * RunModalPopup builds one as a local and runs it modally, so that popup exists only for the modal
 * run.
 */
#include "bridge/popup_window.h"

#include "account/account_handlers.h"
#include "app/application.h"
#include "basekit/json_util.h"
#include "bridge/service_rows.h"
#include "bridge/shared_rows.h"
#include "dataservice/feedback_handler.h"
#include "dataservice/history_handlers.h"
#include "dataservice/prize_handlers.h"
#include "handlers/component_handlers.h"
#include "handlers/result_handlers.h"
#include "plan/plan_handlers.h"
#include "settings/dictionary_handlers.h"
#include "settings/system_config_handlers.h"

namespace qel {
namespace {

using basekit::JsonUtil;
using Row = MethodRow<PopupWindow>;

// Rows are found by exact name, so the lower-case getQiHaoList and getLastLottery rows send the
// service's capitalised GetQiHaoList and GetLastLottery methods: either spelling a page uses
// reaches the same request.
constexpr Row kMethods[] = {
    {"getConfig", Settings<OnGetConfig>},
    {"exit",
     [](PopupWindow &w, const Json::Value &) {
         // The page gets an empty reply, not an ok message, once its popup is closed.
         w.app().windows().ClosePopup(w);
         return std::wstring();
     }},
    {"moveWin",
     [](PopupWindow &w, const Json::Value &r) {
         // A drag moves by less than a screen; the window system adds these to a position.
         constexpr int kMaxDelta = 1 << 16;
         // Each offset defaults to 0 when the request lacks it, and is bounded to plus or minus
         // 65536 (1 << 16).
         w.app().windows().MovePopupBy(w, JsonUtil::GetIntInRange(r, "deltaLeft", 0, -kMaxDelta, kMaxDelta),
                                       JsonUtil::GetIntInRange(r, "deltaTop", 0, -kMaxDelta, kMaxDelta));
         return JsonUtil::Msg(L"ok", L"moved");
     }},
    {"getDanMa", ServiceHandler<OnGetDanMa, PopupWindow>},
    {"GetNewLottery", ServicePassThrough<"GetNewLottery", PopupWindow>},
    {"getLotLevel", ServicePassThrough<"getLotLevel", PopupWindow>},
    {"getLotDetailById", ServicePassThrough<"getLotDetailById", PopupWindow>},
    {"GetQiHaoList", ServicePassThrough<"GetQiHaoList", PopupWindow>},
    {"getCastWebsite", ServicePassThrough<"getCastWebsite", PopupWindow>},
    {"ShowLotDetail", LotDetailWindow<600>},
    {"GetDataAnalysis", ServiceHandler<OnGetDataAnalysis, PopupWindow>},
    {"GetDetailedData",
     [](PopupWindow &w, const Json::Value &r) { return OnGetDetailedData(w.context(), r); }},
    {"GetTableTitle",
     [](PopupWindow &w, const Json::Value &r) {
         // The table headers come from this window's own settings connection, not the main
         // window's.
         return OnGetTableTitle(w.services().dao(), w.app().startup().settings, r);
     }},
    {"SaveLuckyNum",
     [](PopupWindow &w, const Json::Value &r) { return OnSaveLuckyNum(w.app().windows(), r); }},
    {"getLotCategory", ServicePassThrough<"getLotCategory", PopupWindow>},
    {"GetSystemInfo", Settings<OnGetSystemInfo>},
    {"GetIndexExplanation", Settings<OnGetIndexExplanation>},
    {"changePassword", AccountHandler<OnChangePassword, PopupWindow>},
    {"Feedback", [](PopupWindow &w, const Json::Value &r) { return OnFeedback(w.app().dataService(), r); }},
    {"generatePlan", [](PopupWindow &w, const Json::Value &r) { return OnGeneratePlan(w.plan(), r); }},
    {"savePlan", [](PopupWindow &w, const Json::Value &) { return OnSavePlan(w.plan(), w.app().windows()); }},
    {"getQiHaoList", ServicePassThrough<"GetQiHaoList", PopupWindow>},
    {"zjCheck", ServiceHandler<OnZjCheck, PopupWindow>},
    {"touZhuYuSuan", ServiceHandler<OnTouZhuYuSuan, PopupWindow>},
    {"getLastLottery", ServicePassThrough<"GetLastLottery", PopupWindow>},
};

} // namespace

PopupWindow::PopupWindow(Application &app)
    : PageWindow(app.NextWindowId()), app_(app), context_(app.startup().baseUrl), services_(app)
{
    // Paired with UnregisterWindow(id()) in the destructor, so the application holds this window
    // only while it exists.
    app_.RegisterWindow(*this);
    context_.SwitchPlugin(RuntimeConfigValue(app_, L"productName"));
}

PopupWindow::~PopupWindow()
{
    app_.UnregisterWindow(id());
}

std::span<const MethodRow<PopupWindow>> PopupWindow::Methods()
{
    return kMethods;
}

std::wstring RunModalPopup(Application &app, const std::string &url, int width, int height)
{
    // A local: it is destroyed, and so unregistered, as soon as RunModal returns.
    PopupWindow popup(app);
    WindowPlacement placement;
    placement.width = width;
    placement.height = height;
    app.windows().RunModal(popup, placement, url);
    // The reply is always empty, whatever the popup's page did, so a main-page method that opens a
    // popup returns nothing from it.
    return L"";
}

bool PopupWindow::Dispatch(const std::string &method, const Json::Value &request, std::wstring &reply)
{
    return DispatchTo<PopupWindow>(kMethods, *this, method, request, reply);
}

} // namespace qel
