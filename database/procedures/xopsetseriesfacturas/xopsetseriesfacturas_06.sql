-- Changes a Honduras resolution of an invoice series.
CREATE OR REPLACE FUNCTION xopsetseriesfacturas_06(
    p_idresolucionhn integer, p_serie text, p_tipo text DEFAULT 'F', p_inicial integer DEFAULT 0,
    p_final integer DEFAULT 0, p_fechainicial date DEFAULT NULL, p_fechafinal date DEFAULT NULL,
    p_alarma1 integer DEFAULT NULL, p_alarma2 integer DEFAULT 0, p_hnestablecimiento text DEFAULT '',
    p_pemision text DEFAULT '', p_codigodoc text DEFAULT '', p_cai text DEFAULT '', p_estado text DEFAULT '1',
    p_idusuario text DEFAULT '')
RETURNS TABLE ("Error" text) LANGUAGE plpgsql AS $$
DECLARE
    v_usuario text := sesion_usuario(p_idusuario);
BEGIN
    RETURN QUERY SELECT resolucion_hn_grabar(coalesce(p_idresolucionhn, 0), v_usuario, p_serie, p_tipo, p_inicial,
        p_final, p_fechainicial, p_fechafinal, p_alarma1, p_alarma2, p_hnestablecimiento, p_pemision, p_codigodoc,
        p_cai, p_estado);
END $$;
