-- Deletes a cut: its invoices return to pending, an audit row keeps what it held.
CREATE OR REPLACE FUNCTION comisiones_eliminar(p_usuario text, p_idcorte integer, p_esquema text) RETURNS text
LANGUAGE plpgsql AS $$
DECLARE
    v_corte comisiones_cortes%ROWTYPE;
BEGIN
    IF NOT comisiones_puede(p_usuario, ARRAY['VM16']) THEN
        RETURN 'NO TIENE PERMISO PARA ELIMINAR CORTES DE COMISIONES';
    END IF;
    SELECT * INTO v_corte FROM comisiones_cortes c WHERE c.idcorte = p_idcorte FOR UPDATE;
    IF NOT FOUND THEN
        RETURN 'EL CORTE NO EXISTE';
    END IF;
    IF v_corte.esquema <> p_esquema THEN
        RETURN 'EL CORTE ES DE OTRO ESQUEMA DE COMISIONES';
    END IF;
    INSERT INTO comisiones_bitacora (idcorte, accion, detalle, idusuario)
    SELECT p_idcorte, 'ELIMINAR',
           jsonb_build_object('corte', to_jsonb(v_corte),
                              'facturas', coalesce((SELECT jsonb_agg(to_jsonb(d)) FROM comisiones_cortes_det d WHERE d.idcorte = p_idcorte), '[]'::jsonb)),
           p_usuario;
    DELETE FROM comisiones_cortes c WHERE c.idcorte = p_idcorte;
    RETURN '';
END $$;
