#include <QtCore/qglobal.h>

// Registers the embedded texts; the corpus calls this before its first read so that
// the resources survive static linking.
void zilmoraInitResources()
{
    Q_INIT_RESOURCE(zilmora_texts);
}
