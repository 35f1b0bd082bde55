#pragma once

class QTabWidget;

namespace tovel {

struct CalculatorPageInfo;
class TabPage;

// Builds a calculator page: its title label, the clear, mode, example and
// calculate buttons, the two print buttons (hidden and disabled), then for
// each mode in turn the model reset and its input and result sheets, and last
// the first mode shown. Buttons act on the mode the page's selector names,
// calling its procedures by name.
TabPage *buildCalculatorPage(QTabWidget *tabs, const CalculatorPageInfo &page);

} // namespace tovel
