#pragma once

#include "app/core/credits.h"

class QTabWidget;

namespace tovel {

class TabPage;

// The first page of the main tab control: the program's name and version,
// the credits, two link labels (mail and web), the logo, the flag, and the
// button that opens the articles.
TabPage *buildAboutPage(QTabWidget *tabs);

} // namespace tovel
