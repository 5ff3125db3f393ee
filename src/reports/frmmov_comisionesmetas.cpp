#include "reports/frmmov_comisionesmetas.h"

#include "base/sesion.h"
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

bool LlenarMeses(QComboBox* combo)
{
    const bool ok = Funciones::LlenarCombo(combo, QStringLiteral("LARGOESP"), QStringLiteral("IDMES"), comisiones::meses());
    QObject::connect(combo, &QComboBox::currentIndexChanged, combo, [combo] { ui::setTag(combo, Funciones::CodigoCombo(combo)); });
    return ok;
}

}  // namespace reports

frmMov_ComisionesMetas::frmMov_ComisionesMetas(const shell::ArgumentosVentana& argumentos) : escritorio_(argumentos.origen)
{
    setObjectName(QStringLiteral("frmMov_ComisionesMetas"));
    setWindowTitle(QStringLiteral("Seleccione Fecha"));
    setAttribute(Qt::WA_DeleteOnClose);

    Mes_ = ui::control<QComboBox>(this, "Mes");
    Ano_ = ui::control<QLineEdit>(this, "Ano");
    Ano_->setMaxLength(4);
    ui::FiltrarSoloDigitos(Ano_);
    Tasa_ = ui::control<QLineEdit>(this, "Tasa");
    Tasa_->setMaxLength(12);
    ui::FiltrarNumero(Tasa_);
    auto* btActualizar = ui::control<QPushButton>(this, "btActualizar", QStringLiteral("Grabar"));
    auto* btRegresar = ui::control<QPushButton>(this, "btRegresar", QStringLiteral("Salir"));
    btActualizar->setAutoDefault(false);
    btRegresar->setAutoDefault(false);

    auto* g = new QGridLayout;
    g->addWidget(new QLabel(QStringLiteral("Mes:"), this), 0, 0);
    g->addWidget(Mes_, 0, 1);
    g->addWidget(new QLabel(QString::fromUtf8("Año:"), this), 1, 0);
    g->addWidget(Ano_, 1, 1);
    g->addWidget(new QLabel(QStringLiteral("Tasa de Cambio de Venta $.:"), this), 2, 0);
    g->addWidget(Tasa_, 2, 1);
    auto* botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(btActualizar);
    botones->addWidget(btRegresar);
    auto* todo = new QVBoxLayout(this);
    todo->addLayout(g);
    todo->addLayout(botones);

    connect(btActualizar, &QPushButton::clicked, this, &frmMov_ComisionesMetas::Grabar);
    connect(btRegresar, &QPushButton::clicked, this, &QWidget::close);
    reports::LlenarMeses(Mes_);
    ui::EnterAvanza(this);
    resize(360, 140);
}

std::optional<QString> frmMov_ComisionesMetas::Revisar(const QString& mes, const QString& ano, const QString& tasa)
{
    if (Funciones::ANumero(mes) == 0) return QStringLiteral("Seleccione un mes");
    if (ano.size() <= 3) return QString::fromUtf8("Ingrese el año con 4 digitos");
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
    if (!Funciones::Consultar(reports::comisiones::grabarTasa(ui::tag(Mes_), Ano_->text(), Tasa_->text(), Sesion::gIdUsuario), rs)) return;
    const QString error = db::leerRespuesta(rs).texto;
    if (!error.isEmpty()) {
        Funciones::MostrarError(error);
        return;
    }
    if (auto* escritorio = qobject_cast<frmMov_ComisionesCon*>(escritorio_.data())) escritorio->GetDataComisiones();
    close();
}
