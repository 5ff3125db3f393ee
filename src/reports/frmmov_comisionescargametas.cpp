/*
 * Loads sellers' goals for one month from an Excel workbook into a goal table and writes the
 * outcome of each row back into the same workbook. Cargar drives it: it checks the boxes, asks for
 * the file, reads it, sends the goals one at a time over a single connection, then backs up the
 * user's file and saves the marked one over it. The marks gather in memory during the sending, so
 * the file on disk changes only at the end.
 */
#include "reports/frmmov_comisionescargametas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "reports/comisiones.h"
#include "reports/frmmov_comisionesmetas.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kAceptada = 43;
constexpr int kRechazada = 3;
// Rows 2 to 100000 of the sheet, counted from 0.
constexpr int kPrimeraFila = 1;
constexpr int kUltimaFila = 99999;

// Wait cursor for the life of a block. Qt stacks override cursors, so each one set needs its own
// restore; the destructor gives it on every way out, the breaks of the load included.
struct Espera {
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

frmMov_ComisionesCargaMetas::frmMov_ComisionesCargaMetas(const shell::ArgumentosVentana&)
{
    setObjectName(QStringLiteral("frmMov_ComisionesCargaMetas"));
    setWindowTitle(QStringLiteral("Cargar Metas"));
    setAttribute(Qt::WA_DeleteOnClose);

    // Must come first: both pointers are null until this call gives them their boxes, and the
    // layout, the month list and Cargar use them.
    reports::CajasMesAno(this, Mes_, Ano_);
    Tabla_ = ui::control<QComboBox>(this, "Tabla");
    auto* cVerTabla = ui::control<QToolButton>(this, "cVerTabla");
    cVerTabla->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    cVerTabla->setToolTip(QStringLiteral("Mostrar Tablas"));
    const reports::BotonesMes botones = reports::BotonesMesAno(this, QStringLiteral("Cargar"));

    QGridLayout* g = reports::ArmarMesAno(this, Mes_, Ano_, botones);
    g->addWidget(new QLabel(QStringLiteral("Tabla:"), this), 2, 0);
    g->addWidget(Tabla_, 2, 1);
    g->addWidget(cVerTabla, 2, 2);
    g->setColumnStretch(1, 1);

    connect(cVerTabla, &QToolButton::clicked, this, &frmMov_ComisionesCargaMetas::VerTabla);
    connect(botones.actualizar, &QPushButton::clicked, this, &frmMov_ComisionesCargaMetas::Cargar);
    reports::LlenarMeses(Mes_);
    Funciones::LlenarCombo(Tabla_, QStringLiteral("TABLA"), QStringLiteral("TABLA"), reports::comisiones::tablasMedicion());
    ui::EnterAvanza(this);
    resize(380, 150);
}

std::optional<QString> frmMov_ComisionesCargaMetas::Revisar(const QString& mes, const QString& ano, const QString& tabla)
{
    // The first failing check answers, so the user gets one notice at a time; nothing returned
    // means the load may go on.
    if (auto aviso = reports::RevisarMesAno(mes, ano)) return aviso;
    if (tabla.isEmpty()) return QString::fromUtf8("Seleccione una tabla de medición");
    return std::nullopt;
}

void frmMov_ComisionesCargaMetas::VerTabla()
{
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_VendedoresTablas"), shell::ArgumentosVentana{this});
    if (!w) return;
    w->show();
    w->raise();
    w->activateWindow();
}

frmMov_ComisionesCargaMetas::Fila frmMov_ComisionesCargaMetas::LeerFila(const platform::XlsxSheet& hoja, int fila)
{
    const platform::XlsxCell& a = hoja.cell(fila, 0);
    Fila f;
    f.vendedor = a.text.trimmed();
    // A cell holding just blanks ends the rows like an empty one, so sellers below a gap in A are
    // not read.
    if (a.isEmpty() || f.vendedor.isEmpty()) {
        f.fin = true;
        return f;
    }
    if (const auto meta = hoja.cell(fila, 1).number()) f.meta = meta->texto();
    return f;
}

QString frmMov_ComisionesCargaMetas::Respaldo(const QString& archivo)
{
    // Only the last suffix is split off: "metas.marzo.xlsx" gives "metas.marzo.respaldo.xlsx" in
    // the same folder.
    const QFileInfo i(archivo);
    return i.dir().filePath(i.completeBaseName() + QStringLiteral(".respaldo.") + i.suffix());
}

void frmMov_ComisionesCargaMetas::Cargar()
{
    const QString mes = ui::tag(Mes_);
    const QString tabla = Tabla_->currentText();
    if (const auto aviso = Revisar(mes, Ano_->text(), tabla)) {
        Funciones::MostrarError(*aviso);
        return;
    }
    Funciones::MostrarInfo(QStringLiteral("El archivo de Excel debe incluir los datos como la plantilla proporcionada."));
    const auto archivo = print::report::askOpenFile(QStringLiteral("Excel Workbook (*.xlsx)"));
    if (!archivo || archivo->trimmed().isEmpty()) {
        close();
        return;
    }
    // The whole workbook is read before anything is sent, so a damaged file sends nothing and stays as it was.
    QString error;
    const auto hoja = platform::readXlsxSheet(*archivo, 0, &error);
    platform::XlsxPatch libro;
    if (!hoja || !libro.open(*archivo)) {
        // When the sheet could not be read the workbook was never opened for marking, so the
        // message comes from whichever of the two steps failed.
        Funciones::MostrarError(hoja ? libro.error() : error);
        close();
        return;
    }

    setEnabled(false);
    bool errores = false, completa = true;
    int fila = kPrimeraFila;
    {
        Espera espera;
        Funciones::Conexion cn;
        for (; cn && fila <= kUltimaFila; ++fila) {
            const Fila f = LeerFila(*hoja, fila);
            if (f.fin) break;
            QString rechazo;
            if (!f.meta) {
                // A goal that is no number is refused here rather than sent as 0.
                rechazo = QStringLiteral("LA META NO ES UN NUMERO VALIDO");
            } else {
                db::RecordSet rs;
                if (!cn.Consultar(reports::comisiones::grabarMeta(f.vendedor, mes, Ano_->text(), *f.meta, tabla, Sesion::gIdUsuario), rs)) {
                    // The failure has been shown; the rows before it stay recorded and marked.
                    completa = false;
                    break;
                }
                rechazo = db::leerRespuesta(rs).texto;
            }
            errores = errores || !rechazo.isEmpty();
            // Rows and columns count from 0 here: fila 1 colours A2:B2, and a refusal's reason
            // goes to C2.
            libro.fillRange(0, fila, 0, 1, rechazo.isEmpty() ? kAceptada : kRechazada);
            if (!rechazo.isEmpty()) libro.setValue(0, fila, 2, rechazo);
        }
        // A connection that never opened or was lost also counts as incomplete, which holds back
        // the finished message.
        if (!cn) completa = false;
    }
    const QString respaldo = Respaldo(*archivo);
    // QFile::copy does not overwrite, so the backup of an earlier load has to go first. The save
    // then runs only if the copy was made.
    QFile::remove(respaldo);
    const bool guardado = QFile::copy(*archivo, respaldo) && libro.save();
    setEnabled(true);
    if (!guardado) Funciones::MostrarError(libro.error().isEmpty() ? QStringLiteral("No se pudo guardar ") + *archivo : libro.error());
    if (completa) {
        // Past the limit only when no empty A ended the loop. With ten sellers in sheet rows 2 to
        // 11, the empty A12 stops it at fila 11; a full sheet leaves it at 100000.
        if (fila > kUltimaFila)
            Funciones::Mensaje(QStringLiteral("Carga Finalizada"), QCoreApplication::applicationName());
        else
            Funciones::Mensaje(QStringLiteral("Carga finalizada"), QStringLiteral("Info"));
    }
    if (errores) Funciones::Mensaje(QStringLiteral("Se detectaron errores en la carga, revise su plantilla"), QStringLiteral("Info"));
    close();
}
