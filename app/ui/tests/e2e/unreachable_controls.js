/* What a player cannot reach on the main page as it stands, however small the window: the controls
   outside the scrolled lists of conditions and rows (the menus, the lottery bar, the system
   buttons, the condition toolbar with "开始过滤", the result toolbar and its pager, the footer) must
   each show whole, inside the window and on top at its centre and near its corners, before a run
   (after one, a low window's east column scrolls to give the grid room); and the brand, the
   lottery bar and the system buttons must not overlap. The value is the list of faults, empty when
   there are none.
   An expression in a file of its own, without line comments: the e2e tests evaluate it in the
   page, the gui tests send it to the program's page as one line. */
(() => {
    const fixed = ["#menuFile", "#menuOptions", "#switchGame", "#lastDraw", ".system-button", "#maxWrong",
        "#conditionPreview", "#conditionClearAll", "#startFilter", "#resultSave", "#resultAdd",
        "#resultDelete", "#resultClear", "#resultSearch", "#eastRegion .pagination select",
        "#eastRegion .pagination a.l-btn", "#eastRegion .pagination-num", "#conditionTabs .tabs-scroller-left",
        "#conditionTabs .tabs-scroller-right", "#footerBar .footer-button"];
    const faults = [];
    const name = (element) => element.id || element.textContent.trim() || element.className;
    const onTop = (element, [x, y]) => element.contains(document.elementFromPoint(x, y));
    for (const selector of fixed) {
        for (const element of document.querySelectorAll(selector)) {
            if (!element.getClientRects().length) {
                continue;
            }
            const r = element.getBoundingClientRect();
            const points = [[r.left + r.width / 2, r.top + r.height / 2], [r.left + 2, r.top + 2],
                [r.right - 2, r.top + 2], [r.left + 2, r.bottom - 2], [r.right - 2, r.bottom - 2]];
            const inside = r.left >= 0 && r.top >= 0 && r.right <= window.innerWidth &&
                r.bottom <= window.innerHeight;
            if (!inside || !points.every((point) => onTop(element, point))) {
                faults.push(`${selector} (${name(element)}) does not show whole`);
            }
        }
    }
    const [brand, lottery, buttons] = [".brand", "#lotteryBar", ".system-buttons"]
        .map((selector) => document.querySelector(selector).getBoundingClientRect());
    if (brand.right > lottery.left || lottery.right > buttons.left) {
        faults.push(`the north bar overlaps: brand to ${brand.right}, lottery bar ${lottery.left} to ` +
            `${lottery.right}, system buttons from ${buttons.left}`);
    }
    return faults;
})()
