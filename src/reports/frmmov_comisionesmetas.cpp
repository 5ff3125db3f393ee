/*
 * Builds the month-and-year part that commission forms share and, on top of it, the form that
 * records a month's sales exchange rate. A form calls CajasMesAno and BotonesMesAno first, since
 * ArmarMesAno lays out the widgets they hand back. On saving, Revisar tests the boxes, the
 * statement goes to the database and the text of its answer decides: empty means recorded. The
 * commissions desk that opened the form then reloads its months and the form closes; a refusal or
 * failure leaves it open with what was typed.
 */
#include "reports/frmmov_comisionesmetas.h"

#include "base/globales.h"
#include "base/texto.h"
#include "db/respuesta.h"
#include "reports/comisiones.h"
#include "reports/frmmov_comisionescon.h"
#include "shell/combosdb.h"
#include "shell/conexion.h"
#include "ui/combos.h"
#include "ui/controles.h"
#include "ui/messages.h"
#include "ui/teclas.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace reports {

// The handler is connected after the fill, so index changes during the fill do not write the Tag.
bool LlenarMeses(QComboBox* combo)
{
    const bool ok = Funciones::LlenarCombo(combo, QStringLiteral("LARGOESP"), QStringLiteral("IDMES"), comisiones::meses());
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { ui::setTag(combo, Funciones::CodigoCombo(combo)); });
    return ok;
}

void CajasMesAno(QWidget* ventana, QComboBox*& mes, QLineEdit*& ano)
{
    mes = ui::control<QComboBox>(ventana, "Mes");
    ano = ui::control<QLineEdit>(ventana, "Ano");
    ano->setMaxLength(4);
    ui::FiltrarSoloDigitos(ano);
}

BotonesMes BotonesMesAno(QWidget* ventana, const QString& texto)
{
    BotonesMes b{ui::control<QPushButton>(ventana, "btActualizar", texto),
                 ui::control<QPushButton>(ventana, "btRegresar", QStringLiteral("Salir"))};
    b.actualizar->setAutoDefault(false);
    b.regresar->setAutoDefault(false);
    QObject::connect(b.regresar, &QPushButton::clicked, ventana, &QWidget::close);
    return b;
}

// Installs the window's layout, so call it once per window; rows 0 and 1 of the returned grid are
// taken.
QGridLayout* ArmarMesAno(QWidget* ventana, QComboBox* mes, QLineEdit* ano, const BotonesMes& b)
{
    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Mes:"), ventana), 0, 0);
    g->addWidget(mes, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Año:"), ventana), 1, 0);
    g->addWidget(ano, 1, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(b.actualizar);
    botones->addWidget(b.regresar);
    auto* todo = new QVBoxLayout(ventana);
    todo->addLayout(g);
    todo->addLayout(botones);
    return g;
}

// Tests the year's length alone, because CajasMesAno limits that box to four digits: "202" is
// refused, "2024" passes.
std::optional<QString> RevisarMesAno(const QString& mes, const QString& ano)
{
    if (Funciones::ANumero(mes) == 0) return QStringLiteral("Seleccione un mes");
    if (ano.size() <= 3) return QString::fromUtf8("Ingrese el año con 4 digitos");
    return std::nullopt;
}

}  // namespace reports

frmMov_ComisionesMetas::frmMov_ComisionesMetas(const shell::ArgumentosVentana& argumentos) : escritorio_(argumentos.origen)
{
    setObjectName(QStringLiteral("frmMov_ComisionesMetas"));
    setWindowTitle(QStringLiteral("Seleccione Fecha"));
    setAttribute(Qt::WA_DeleteOnClose);

    reports::CajasMesAno(this, Mes_, Ano_);
    Tasa_ = ui::control<QLineEdit>(this, "Tasa");
    Tasa_->setMaxLength(12);
    ui::FiltrarNumero(Tasa_);
    const reports::BotonesMes botones = reports::BotonesMesAno(this, QStringLiteral("Grabar"));

    QGridLayout* g = reports::ArmarMesAno(this, Mes_, Ano_, botones);
    g->addWidget(new QLabel(QStringLiteral("Tasa de Cambio de Venta $.:"), this), 2, 0);
    g->addWidget(Tasa_, 2, 1);

    connect(botones.actualizar, &QPushButton::clicked, this, &frmMov_ComisionesMetas::Grabar);
    reports::LlenarMeses(Mes_);
    ui::EnterAvanza(this);
    resize(360, 140);
}

// The shared month and year checks come first, so an empty form asks for the month; a rate of 0 is
// refused last.
std::optional<QString> frmMov_ComisionesMetas::Revisar(const QString& mes, const QString& ano, const QString& tasa)
{
    if (auto aviso = reports::RevisarMesAno(mes, ano)) return aviso;
    if (Funciones::ANumero(tasa) == 0) return QStringLiteral("Ingrese una Tasa VALIDA");
    return std::nullopt;
}

void frmMov_ComisionesMetas::Grabar()
{
    if (const auto aviso = Revisar(ui::tag(Mes_), Ano_->text(), Tasa_->text())) {
        Funciones::MostrarError(*aviso);
        return;
    }
    db::RecordSet rs;
    // A failed query returns without closing, so the user can try again.
    if (!Funciones::Consultar(reports::comisiones::grabarTasa(ui::tag(Mes_), Ano_->text(), Tasa_->text(), Sesion::gIdUsuario), rs)) return;
    const QString error = db::leerRespuesta(rs).texto;
    if (!error.isEmpty()) {
        Funciones::MostrarError(error);
        return;
    }
    // The cast gives null when there is no opener or it is another kind of window; the form then
    // just closes.
    if (auto* escritorio = qobject_cast<frmMov_ComisionesCon*>(escritorio_.data())) escritorio->GetDataComisiones();
    close();
}
