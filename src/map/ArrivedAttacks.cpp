#include "ArrivedAttacks.h"

void ArrivedAttacks::resolve(const QVariantMap &entry)
{
    (void)entry;
}
