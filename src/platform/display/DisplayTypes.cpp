/*
 * Makes Movie, Frame and PictureItem creatable from QML; a static flag turns each later call into
 * a no-op.
 */
#include "DisplayTypes.h"
#include "Frame.h"
#include "Movie.h"
#include "PictureItem.h"

#include <QtQml/qqml.h>

void DisplayTypes::registerTypes()
{
    static bool done = false;
    if (done)
        return;
    done = true;
    qmlRegisterType<Movie>("Kelvanor", 1, 0, "Movie");
    qmlRegisterType<Frame>("Kelvanor", 1, 0, "Frame");
    qmlRegisterType<PictureItem>("Kelvanor", 1, 0, "Picture");
}
