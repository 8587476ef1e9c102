#include "sheetpages.h"

#include "hero_basic.h"
#include "hero_sonst.h"

std::unique_ptr<TSheetPage> makeSheetPage(TSheetPage::Page page, WiegeState& state,
                                          std::function<void()> closed)
{
    using Page = TSheetPage::Page;
    switch (page) {
    case Page::Basic:
        return std::make_unique<Th_grundwerte>(state, std::move(closed));
    case Page::Other: return std::make_unique<Th_sonstiges>(state, std::move(closed));
    case Page::Talents:
    case Page::Spells:
    case Page::Luggage:
        break;
    }
    return nullptr;
}
