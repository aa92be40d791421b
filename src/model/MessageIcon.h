#pragma once
// The icon a message box shows beside its text.

namespace mesk {

enum class MsgIcon { None, Information, Question, Exclamation };

} // namespace mesk
