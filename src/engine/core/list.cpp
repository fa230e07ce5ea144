/*
 * Throws the lists' index error here, so `list.h` needs no `log.h`.
 */
#include "engine/core/list.h"

#include "engine/core/log.h"

namespace engine {

void throwIndexError(long index, long count) {
    throwError("Index {} is out of range for a list of {}", index, count);
}

}  // namespace engine
