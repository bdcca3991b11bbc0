#pragma once
// The bald head's result laid on the work: the portrait layer's picture is
// replaced, one undo record bringing the old one back.
#include "images/picture.h"
#include "work/work_desk.h"

namespace lumena {

// False, changing nothing, without a portrait layer or with a result of
// another size than its picture.
bool ApplyBaldHead(TWorkDesk& desk, Picture result);

}  // namespace lumena
