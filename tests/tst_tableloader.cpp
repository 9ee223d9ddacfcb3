#include <QTest>
class TestTableLoader : public QObject {
    Q_OBJECT
};
QTEST_APPLESS_MAIN(TestTableLoader)
#include "tst_tableloader.moc"
