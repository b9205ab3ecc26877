// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace candora {

// The pages of the main window, in the order of its page stack: START, a question, an answer.
enum class MainPage : int { Start, Question, Answer };

}  // namespace candora
