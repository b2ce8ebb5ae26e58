#pragma once

// A console page for the benchmarks that time it as the window shows it.

#include "app/console/ConsolePage.h"
#include "core/DataFolder.h"
#include "tests/support/ScriptedDesktop.h"

#include <memory>

namespace kestrova::bench {

// A page as the window shows it, with its facts and picker filled, before its list is read.
inline std::unique_ptr<ConsolePage> shownPage(ConsoleId id = ConsoleId::Xbox)
{
    auto page = std::make_unique<ConsolePage>(id, testsupport::testDesktop());
    page->resize(896, 460);
    page->show();
    page->load(ConsolePage::LoadStep::Facts, DataFolder());
    page->load(ConsolePage::LoadStep::PresetList, DataFolder());
    return page;
}

} // namespace kestrova::bench
