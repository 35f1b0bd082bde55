#include "app/gui/tovelapplication.h"

#include "app/core/runtimeerror.h"
#include "app/gui/fatalerror.h"

namespace tovel {

TovelApplication::TovelApplication(int &argc, char **argv) : QApplication(argc, argv) {}

bool TovelApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const RunTimeError &error) {
        fatalError(error.message());
    } catch (const std::exception &error) {
        fatalError(QString::fromLocal8Bit(error.what()));
    }
}

} // namespace tovel
