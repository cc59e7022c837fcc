#pragma once
// The library unit: counting, letter model, reference tables, codes, matcher and utilities.
#include "TriCodes.h"
#include "TriLetters.h"
#include "TriSearch.h"
#include "TriTables.h"
#include "TriUtils.h"
#include "Spreadsheet.h"
#include "Letters.h"
#include "SearchCommand.h"
#include "TableSort.h"
