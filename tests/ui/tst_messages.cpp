/*
 * Opens real message boxes through ui::messages() and checks their title, buttons, position and
 * answer. A box blocks its caller until it is answered, so abrir starts a timer first; the timer's
 * callback runs inside the box's own event loop, copies what is shown into a Vista and clicks the
 * wanted button. The Spanish texts depend on initTestCase having loaded the Qt translations.
 */
#include "ui/messages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

// The real boxes, not the recorder: what the user sees.
class tst_Messages : public QObject {
    Q_OBJECT

    struct Vista {
        QStringList botones;
        QRect caja;
        QString titulo;
    };

    // Opens a real box over `ventana`, reads it as shown, and answers it with `respuesta`.
    static ui::Answer abrir(QWidget* ventana, ui::Buttons botones, QMessageBox::StandardButton respuesta, Vista& vista,
                            const QString& foto)
    {
        // The service in use is kept and put back at the end, so that the switch to the real boxes
        // lasts just for this call.
        ui::MessageService* antes = ui::currentMessages();
        ui::setMessages(nullptr);
        QTimer mirar;
        int intentos = 0;
        QObject::connect(&mirar, &QTimer::timeout, [&] {
            auto* caja = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!caja || !caja->isVisible()) {
                // Ticks come every 20 ms, so after 250 misses, about five seconds, whatever other
                // modal widget is up gets closed and the test can go on instead of hanging.
                if (++intentos > 250 && QApplication::activeModalWidget()) QApplication::activeModalWidget()->close();
                return;
            }
            // Stopped before the box is read, so a later tick cannot handle the same box again
            // while it is closing.
            mirar.stop();
            for (QAbstractButton* b : caja->buttons()) vista.botones << b->text().remove(QLatin1Char('&'));
            vista.caja = caja->frameGeometry();
            vista.titulo = caja->windowTitle();
            // A wrong parent is reported through the title, which makes the caller's title
            // comparison fail with the reason in its text.
            if (caja->parentWidget() != ventana) vista.titulo += QStringLiteral(" (not over its window)");
            if (qEnvironmentVariableIsSet("MV_SCREENSHOT_DIR")) {
                // The window with the box where it stands over it.
                QPixmap imagen = ventana->grab();
                QPainter p(&imagen);
                // Both positions are on the screen, so the difference gives the place inside the
                // picture: a window at 10,10 and a box at 110,130 draw the box at 100,120.
                p.drawPixmap(caja->geometry().topLeft() - ventana->geometry().topLeft(), caja->grab());
                p.setPen(Qt::darkGray);
                // drawRect paints its far edges at x + width and y + height, already outside the
                // box; moving the near corner by one pixel puts the other two edges outside as
                // well.
                p.drawRect(QRect(caja->geometry().topLeft() - ventana->geometry().topLeft(), caja->size()).adjusted(-1, -1, 0, 0));
                p.end();
                imagen.save(qEnvironmentVariable("MV_SCREENSHOT_DIR") + QLatin1Char('/') + foto);
            }
            // The click comes last because it ends the box. The button asked for must be among
            // those of `botones`, as button() gives null for one the box lacks.
            caja->button(respuesta)->click();
        });
        mirar.start(20);
        const ui::Answer a = ui::messages().box(QStringLiteral("Pedidos"), QStringLiteral("Desea grabar los cambios del pedido?"),
                                                ui::Icon::Question, botones);
        ui::setMessages(antes);
        return a;
    }

private slots:
    void initTestCase() { QVERIFY2(ui::CargarTraduccionesQt(), "Qt's Spanish translations are not installed"); }

    void questionBoxesSpeakSpanishOverTheirWindow()
    {
        QWidget ventana;
        ventana.setWindowTitle(QStringLiteral("Pedidos"));
        auto* capa = new QVBoxLayout(&ventana);
        capa->addWidget(new QLabel(QStringLiteral("Pedido PA-1024 de COMERCIAL LA ESTRELLA, S.A.")), 0, Qt::AlignTop);
        // Well away from the middle of the screen, where a box without its window would open.
        ventana.setGeometry(10, 10, 520, 360);
        ventana.show();
        ventana.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&ventana));

        Vista vista;
        QCOMPARE(abrir(&ventana, ui::Buttons::YesNoCancel, QMessageBox::Cancel, vista, QStringLiteral("pregunta.png")), ui::Answer::Cancel);
        QCOMPARE(vista.titulo, QStringLiteral("Pedidos"));
        // Compared as sets because the order of the buttons changes with the platform's style.
        QCOMPARE(QSet<QString>(vista.botones.begin(), vista.botones.end()),
                 QSet<QString>({QStringLiteral("Sí"), QStringLiteral("No"), QStringLiteral("Cancelar")}));
        // Up to 8 pixels of offset, across plus down, are accepted: 3 and 4 pass, 5 and 4 do not.
        const QPoint desvio = vista.caja.center() - ventana.frameGeometry().center();
        QVERIFY2(desvio.manhattanLength() <= 8, qPrintable(QStringLiteral("box %1,%2 %3x%4 over window %5,%6 %7x%8")
                                                               .arg(vista.caja.x()).arg(vista.caja.y()).arg(vista.caja.width())
                                                               .arg(vista.caja.height()).arg(ventana.x()).arg(ventana.y())
                                                               .arg(ventana.width()).arg(ventana.height())));

        Vista otra;
        QCOMPARE(abrir(&ventana, ui::Buttons::YesNo, QMessageBox::Yes, otra, QStringLiteral("pregunta-si-no.png")), ui::Answer::Yes);
        QCOMPARE(otra.botones.size(), 2);
    }
};

QTEST_MAIN(tst_Messages)
#include "tst_messages.moc"
