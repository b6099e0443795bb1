// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "solver/texts/catalogue.h"

#include <QString>

// A text of the engine's catalogue (UTF-8) as Qt shows it.
QString CatalogueText(dravelin::texts::Language language, dravelin::texts::TextId id);
