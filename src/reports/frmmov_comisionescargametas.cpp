#include "reports/frmmov_comisionescargametas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "platform/xlsx.h"
#include "print/report/excel.h"
#include "reports/comisiones.h"
#include "reports/frmmov_comisionesmetas.h"
#include "shell/combosdb.h"
#include "shell/llamadas.h"
#include "shell/registro.h"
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

struct Espera {
    Espera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Espera() { QApplication::restoreOverrideCursor(); }
};

}  // namespace

frmMov_ComisionesCargaMetas* frmMov_ComisionesCargaMetas::Abrir(QWidget* origen)
{
    auto* w = new frmMov_ComisionesCargaMetas;
    ui::abrirHija(origen, w);
    return w;
}

frmMov_ComisionesCargaMetas::frmMov_ComisionesCargaMetas()
{
    setObjectName(QStringLiteral("frmMov_ComisionesCargaMetas"));
    setWindowTitle(QStringLiteral("Cargar Metas"));
    setAttribute(Qt::WA_DeleteOnClose);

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
    if (auto aviso = reports::RevisarMesAno(mes, ano)) return aviso;
    if (tabla.isEmpty()) return QString::fromUtf8("Seleccione una tabla de medición");
    return std::nullopt;
}

void frmMov_ComisionesCargaMetas::VerTabla()
{
    // A window of the customers' sellers, opened by its name until it states its own opening.
    QWidget* w = shell::CrearVentana(QStringLiteral("frmCat_VendedoresTablas"), shell::ArgumentosVentana{this});
    if (!w) return;
    w->show();
    w->raise();
    w->activateWindow();
}

QString frmMov_ComisionesCargaMetas::Respaldo(const QString& archivo)
{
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
        Funciones::MostrarError(hoja ? libro.error() : error);
        close();
        return;
    }

    setEnabled(false);
    reports::comisiones::Carga carga;
    {
        Espera espera;
        // Each row is marked in the workbook itself: A:B accepted or refused, the reason in C.
        carga = reports::comisiones::CargarMetas(shell::Llamadas::Reales(), *hoja, kPrimeraFila, kUltimaFila, mes, Ano_->text(), tabla,
                                                 Sesion::gIdUsuario, [&libro](int fila, const QString& rechazo) {
                                                     libro.fillRange(0, fila, 0, 1, rechazo.isEmpty() ? kAceptada : kRechazada);
                                                     if (!rechazo.isEmpty()) libro.setValue(0, fila, 2, rechazo);
                                                 });
    }
    const QString respaldo = Respaldo(*archivo);
    QFile::remove(respaldo);
    const bool guardado = QFile::copy(*archivo, respaldo) && libro.save();
    setEnabled(true);
    if (!guardado) Funciones::MostrarError(libro.error().isEmpty() ? QStringLiteral("No se pudo guardar ") + *archivo : libro.error());
    if (carga.completa) {
        if (carga.fila > kUltimaFila)
            Funciones::Mensaje(QStringLiteral("Carga Finalizada"), QCoreApplication::applicationName());
        else
            Funciones::Mensaje(QStringLiteral("Carga finalizada"), QStringLiteral("Info"));
    }
    if (carga.errores) Funciones::Mensaje(QStringLiteral("Se detectaron errores en la carga, revise su plantilla"), QStringLiteral("Info"));
    close();
}
