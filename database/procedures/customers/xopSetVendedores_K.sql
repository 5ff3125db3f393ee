-- Changes a commission rate of the seller.
CREATE OR REPLACE FUNCTION xopsetvendedores_k(p_desde timestamp, p_hasta timestamp, p_idusuario text, p_idvendedor text,
                                              p_idtabla integer DEFAULT 0, p_comision numeric DEFAULT 0,
                                              p_idcliente text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
    v_falla   text := revisar_comision(p_desde, p_hasta, p_idvendedor, p_comision, p_idcliente);
BEGIN
    IF NOT usuario_tiene_acceso(v_usuario, 'VC0') THEN
        RETURN QUERY SELECT texto_sin_acceso('VC0');
        RETURN;
    END IF;
    IF v_falla <> '' THEN
        RETURN QUERY SELECT v_falla;
        RETURN;
    END IF;
    UPDATE vendedores_comisiones
    SET desde = p_desde::date, hasta = p_hasta::date, comision = p_comision, idcliente = nullif(p_idcliente, ''),
        idusuariomodifica = v_usuario, fechamodifica = localtimestamp
    WHERE idtabla = p_idtabla AND idvendedor = p_idvendedor;
    IF NOT FOUND THEN
        RETURN QUERY SELECT 'EL RANGO DE COMISION NO EXISTE'::text;
        RETURN;
    END IF;
    RETURN QUERY SELECT ''::text;
END $$;
