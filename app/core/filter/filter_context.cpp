#include "filter/filter_context.h"

#include "basekit/json_util.h"
#include "calculation/game_table.h"
#include "calculation/old_number_bets.h"
#include "filter/filter_criteria.h"
#include "filter/rule_out_draws.h"

namespace qel {

CFilterContext::~CFilterContext()
{
    Release();
}

void CFilterContext::Release()
{
    worker_.Join();
    if (chain_) {
        chain_->ResetAll();
        chain_->DeleteAll();
        chain_.reset();
    }
    library_.Close();
    game_ = nullptr;
    firstRun_ = true;
    ruleOutDraws_.reset();
}

void CFilterContext::SwitchPlugin(const std::wstring &gameKey)
{
    Release();
    lastError_.clear();
    const calculation::GameInfo *game = calculation::FindGame(gameKey);
    if (game == nullptr) {
        lastError_ = "no plug-in for this game";
        return;
    }
    if (!library_.Open(calculation::PluginPathForGame(gameKey))) {
        lastError_ = library_.error();
        return;
    }
    chain_ = library_.MakeChain();
    if (!chain_) {
        lastError_ = library_.error();
        library_.Close();
        return;
    }
    chain_->SetBaseUrl(baseUrl_);
    game_ = game;
}

std::wstring CFilterContext::OnFilter(const Json::Value &request)
{
    if (!chain_) {
        return basekit::JsonUtil::Msg(L"error", L"请先选择彩种！");
    }
    const Json::Value items = basekit::JsonUtil::GetArray(request, "items");
    if (std::optional<std::wstring> refusal = RuleOutCountRefusal(items, ruleOutDraws_)) {
        return basekit::JsonUtil::Msg(L"error", *refusal);
    }
    // The request is read here, once; the chain takes it as it is.
    calculation::RunRequest run = BuildRunRequest(basekit::JsonUtil::JsonArrayToList(items));
    // Checked before anything is run, and before the current run is set aside. The limit is on
    // bets: in a digit game one row may hold many, separated by commas.
    if (calculation::CountOldNumberBets(run, *game_) > kMaxOldNumberRows) {
        return basekit::JsonUtil::Msg(L"error", kTooManyOldNumbers);
    }
    worker_.Join();
    if (!firstRun_) {
        chain_->ResetAll();
    }
    chain_->SetRunRequest(std::move(run));
    chain_->Filter();
    if (!firstRun_) {
        worker_.Start(*chain_);
    }
    firstRun_ = false;
    return chain_->GetDataByPage(L"0", 100, 1, 1);
}

void CFilterContext::InstallRuleOut(const std::vector<std::vector<int>> &rows, std::optional<int> drawCount)
{
    chain_->SetOldDataForRuleOut(rows);
    ruleOutDraws_ = drawCount;
}

} // namespace qel
