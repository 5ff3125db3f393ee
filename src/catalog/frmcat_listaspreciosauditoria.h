#pragma once
#include "catalog/frmcat_listaspreciosauditoria_logica.h"
#include "ui/ventana.h"
#include "ui/ventanalista.h"

class QCheckBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace ui {
class Grilla;
}

// "Auditoria de Precios": the presentations of chosen families priced below a margin or below cost,
// with their copy to a new workbook. Only reads.
class frmCat_ListasPreciosAuditoria : public ui::Ventana {
    Q_OBJECT
public:
    static frmCat_ListasPreciosAuditoria* Abrir(QWidget* origen);
    frmCat_ListasPreciosAuditoria();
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

// "Seleccionar Familias": ticks families and hands their codes, joined by ",", to its opener (`elegidas`).
class frmCat_ListasPreciosAuditoriaFamilias : public ui::Ventana {
    Q_OBJECT
public:
    static frmCat_ListasPreciosAuditoriaFamilias* Abrir(QWidget* origen);
    frmCat_ListasPreciosAuditoriaFamilias();
    void Buscar();
    void Marcar(bool marcada);
    void Agregar();

signals:
    void elegidas(const QString& codigos);

private:
    QLineEdit* Consulta_;
    ui::Lista<frmCat_ListasPreciosAuditoriaLogica::Familia, ui::VistaTabla> vsData_;
};
