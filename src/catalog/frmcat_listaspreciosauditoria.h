#pragma once
#include "db/statement.h"
#include "shell/registro.h"
#include "ui/ventana.h"

#include <QPointer>

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableWidget;

namespace ui {
class ColumnaMarca;
class Grilla;
}

// What the price audit decides apart from its widgets.
namespace frmCat_ListasPreciosAuditoriaLogica {
inline const QString kSinFamilias = QStringLiteral("Debe seleccionar al menos una familia'");
enum class Opcion { AbajoMinimo, AbajoCosto, Especifico };
struct Filtros {
    Opcion opcion = Opcion::AbajoMinimo;
    QString especifico;
    bool precioCero = false, costoCero = false, existencia = false, transito = false;
    QString familias;
};
db::Statement Sentencia(const Filtros& f);
}  // namespace frmCat_ListasPreciosAuditoriaLogica

// "Auditoria de Precios": the presentations of chosen families priced below a margin or below cost,
// with their copy to a new workbook. Only reads.
class frmCat_ListasPreciosAuditoria : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosAuditoria(const shell::ArgumentosVentana& argumentos = {});
    void AplicarFiltro();
    void SeleccionarFamilias();
    void Exportar();
    QString ultimoLibro() const { return ultimoLibro_; }

private:
    QRadioButton* opAbajoMinimo_;
    QRadioButton* opAbajoCosto_;
    QRadioButton* opEspecifico_;
    QLineEdit* Especifico_;
    QCheckBox* PrecioCero_;
    QCheckBox* CostoCero_;
    QCheckBox* Existencia_;
    QCheckBox* Transito_;
    QPushButton* cFamilias_;
    ui::Grilla* vsData_;
    QString ultimoLibro_;
};

// "Seleccionar Familias": ticks families and hands their codes, joined by ",", to the audit's button.
class frmCat_ListasPreciosAuditoriaFamilias : public ui::Ventana {
    Q_OBJECT
public:
    explicit frmCat_ListasPreciosAuditoriaFamilias(const shell::ArgumentosVentana& argumentos = {});
    void Buscar();
    void Marcar(bool marcada);
    void Agregar();

private:
    QPointer<QWidget> destino_;
    QLineEdit* Consulta_;
    QTableWidget* vsData_;
    ui::ColumnaMarca* marca_;
};
