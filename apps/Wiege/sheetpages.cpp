/*
 * Maps each sheet page to its page class and hands on the state and the close callback; every
 * enumerator has a case, so the final null return is reached only for a value outside the enum.
 */
#include "sheetpages.h"

#include "h_talents.h"
#include "h_weapon.h"
#include "hero_basic.h"
#include "hero_spells.h"
#include "hero_sonst.h"

std::unique_ptr<TSheetPage> makeSheetPage(TSheetPage::Page page, WiegeState& state,
                                          std::function<void()> closed)
{
    using Page = TSheetPage::Page;
    switch (page) {
    case Page::Basic:
        return std::make_unique<Th_grundwerte>(state, std::move(closed));
    case Page::Other:
        return std::make_unique<Th_sonstiges>(state, std::move(closed));
    case Page::Luggage:
        return std::make_unique<Th_waffen>(state, std::move(closed));
    case Page::Talents:
        return std::make_unique<Th_talente>(state, std::move(closed));
    case Page::Spells:
        return std::make_unique<Th_zauber>(state, std::move(closed));
    }
    return nullptr;
}
